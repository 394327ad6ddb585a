/*
 * Draws a random UUID through libuuid and returns it as lowercase text.
 */
#include "engine/storage/Guid.h"

#include <uuid/uuid.h>

namespace Engine {

std::string NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[UUID_STR_LEN];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace Engine
