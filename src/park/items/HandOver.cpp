/*
 * Reads a configured time and scales it: 250 becomes 0.25.
 */
#include "park/items/HandOver.h"

#include "foundation/data/CReferenceManager.h"

namespace Game {

float HandOverSeconds(std::string_view key) {
    return CReferenceManager::StaticGetCommonConfig<float>(key) * 0.001f;
}

}  // namespace Game
