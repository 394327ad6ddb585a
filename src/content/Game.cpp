#include "content/Game.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "foundation/data/CReferenceManager.h"

using namespace Engine;

void Content::InstallGame() {
    Game::CReferenceManager::Instance();
    Scenes::Register(kFirstScene, [](Object& root) {
        Ui::Layer::AddOverlay(root);
        Object& title = Ui::Element::Create(root, "Title").Stretch().GetObject();
        title.AddComponent<Ui::Image>().m_sprite = Sprite::Load("UI/Picture/title");
    });
}
