/*
 * Drives components through the phases of a frame and destroys objects in a deferred, ordered way.
 * A component that goes live is queued for its first frame, and from then on sits in the list of
 * each pass it uses. Doomed objects and components gather in two lists until FlushDestruction
 * tells them all and then frees them. Exceptions from component callbacks pass through Guarded, so
 * one callback is handled apart from the next.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scenes.h"

namespace Engine {

// Call it only while an exception is being handled: the bare throw below raises that one again to
// sort it by type, and with none it would end the program. A FatalError goes on to the caller, and
// other standard exceptions are logged with the object's path.
void ReportException(const Tracked* culprit) {
    const auto* component = dynamic_cast<const Component*>(culprit);
    const Object* object = component ? &component->GetObject() : dynamic_cast<const Object*>(culprit);
    const std::string where = object ? object->Path() + ": " : "";
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", where, error.what());
    }
}

void World::Step(Phase phase) {
    switch (phase) {
        case Phase::FirstFrame: return RunFirstFrames();
        case Phase::FixedUpdate: return RunPass(Component::kFixedUpdate, &Component::OnFixedUpdate);
        case Phase::Update: return RunPass(Component::kUpdate, &Component::OnUpdate);
        case Phase::LateUpdate: return RunPass(Component::kLateUpdate, &Component::OnLateUpdate);
        case Phase::Destruction: return FlushDestruction();
        default: return;
    }
}

std::unique_ptr<Object> World::BuildApart(std::string name, const Object::Builder& build) {
    std::unique_ptr<Object> root(new Object(std::move(name)));
    // Set before the builder runs, so that components added by it stay asleep until Adopt clears
    // the flag.
    root->m_heldBack = true;
    build(*root);
    return root;
}

void World::Adopt(std::unique_ptr<Object> root) {
    Object& adopted = *m_roots.emplace_back(root.release());
    adopted.m_heldBack = false;
    adopted.RefreshActive();
}

void World::Enlist(Component& component) {
    if (!component.m_started) {
        // The queue yields the lowest order first and, among equals, the lowest serial: (0, 7)
        // comes before (1, 2).
        m_dueFirstFrames.push({component.FirstFrameOrder(), component.m_serial, component});
        return;
    }
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (component.m_usesPass[pass]) m_passes[pass].Add(component, component.m_placeInPass[pass]);
    }
}

void World::Delist(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) m_passes[pass].Remove(component.m_placeInPass[pass]);
}

void World::LeavePass(Component& component, Component::Pass pass) {
    // Clearing the flag as well keeps a later Enlist from putting the component back into this
    // pass.
    component.m_usesPass[pass] = false;
    m_passes[pass].Remove(component.m_placeInPass[pass]);
}

void World::RunFirstFrames() {
    // Runs until the queue is empty, so components queued by an OnFirstFrame get theirs in the
    // same call.
    while (!m_dueFirstFrames.empty()) {
        Component* component = m_dueFirstFrames.top().component;
        m_dueFirstFrames.pop();
        // Delist leaves the queue alone, so entries may be stale, or double if a component was
        // switched off and on before its first frame.
        if (!component || !component->m_live || component->m_started) continue;
        if (component->m_doomed || component->m_object->m_doomed) continue;
        // Must precede Enlist, which would otherwise queue the component again instead of adding
        // it to its passes.
        component->m_started = true;
        Enlist(*component);
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
}

void World::RunPass(Component::Pass pass, void (Component::*step)()) {
    m_passes[pass].ForEach([&](Component& component) { Guarded(&component, [&] { (component.*step)(); }); });
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
    for (Component* component : FindAll<Component>()) {
        if (component->m_created) Guarded(component, [&] { notice(*component); });
    }
}

void World::NotifyPause(bool paused) {
    Broadcast([&](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::CloseScene() {
    // Walks a copy, because callbacks set off by SetActive may add or remove roots.
    for (Object* root : std::vector(m_roots)) {
        if (root->m_persistent) continue;
        root->SetActive(false);
        root->Destroy();
    }
}

void World::DestroyNow(Scope scope) {
    // What the dying make on their way out goes with them.
    for (bool found = true; found;) {
        found = false;
        for (Object* root : m_roots) {
            if (root->m_persistent && scope == Scope::Scene) continue;
            root->Destroy();
            found = true;
        }
        // Also runs in the pass that finds no root, so whatever was doomed separately is freed
        // too.
        FlushDestruction();
    }
}

void World::FlushDestruction() {
    // Everybody is told before anybody is freed, and those that are told may doom others.
    std::size_t objectsTold = 0, componentsTold = 0;
    // Indices are used because OnDestroy may lengthen both lists. If two objects are doomed and
    // the first dooms a third, this round ends at batchEnd 2 and the next one handles the third.
    while (objectsTold < m_doomedObjects.size() || componentsTold < m_doomedComponents.size()) {
        const std::size_t batchEnd = m_doomedObjects.size();
        for (std::size_t i = objectsTold; i < batchEnd; ++i) {
            if (Object* object = m_doomedObjects[i]) {
                // The whole batch is switched off before the first OnDestroy in it runs.
                object->m_heldBack = true;
                object->RefreshActive();
            }
        }
        for (; objectsTold < batchEnd; ++objectsTold) {
            if (Object* object = m_doomedObjects[objectsTold]) FinishAllBelow(*object);
        }
        for (; componentsTold < m_doomedComponents.size(); ++componentsTold) {
            if (Component* component = m_doomedComponents[componentsTold]) Finish(*component);
        }
    }

    // Components go before objects, since m_object must still exist here.
    for (Component* component : std::exchange(m_doomedComponents, {})) {
        if (!component) continue;
        component->Expire();
        auto& siblings = component->m_object->m_components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Holding the component in a local delays its destructor until it has left the sibling
        // list.
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    }
    for (Object* object : std::exchange(m_doomedObjects, {})) {
        if (!object) continue;
        Unlink(*object);
        delete object;
    }
}

void World::Finish(Component& component) {
    // A component may be doomed itself and also lie below a doomed object; the flag lets OnDestroy
    // run once at most.
    if (std::exchange(component.m_finished, true)) return;
    component.Refresh();
    if (component.m_created) Guarded(&component, [&] { component.OnDestroy(); });
}

void World::FinishAllBelow(Object& object) {
    // Inactive ones must be included, as the objects have just been switched off.
    for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) Finish(*component);
}

void World::Unlink(Object& object) {
    // Needs m_parent, so it comes before the pointer is cleared.
    if (std::exchange(object.m_isFollowing, false)) std::erase(object.m_parent->m_followers, &object);
    std::erase(object.m_parent ? object.m_parent->m_children : m_roots, &object);
    object.m_parent = nullptr;
}

}  // namespace Engine
