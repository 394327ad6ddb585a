#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Scenes.h"

namespace Foundation {

/// `Game.BoostManager` for Game::BoostManager.
std::string FullNameOf(const std::type_info& type);

template <class T, bool kSurvivesScenes>
class SingletonBase : public Engine::Component {
public:
    /// The registered T, else the first active one in the scene, else a new one on an object of its own.
    static T& Instance() {
        if (!_instance) _instance = Engine::FindFirst<T>();
        if (!_instance) _instance = Engine::Object::Create(FullNameOf(typeid(T))).AddComponent<T>();
        return *_instance;
    }

    /// Never finds or creates one, so it is safe while a scene closes.
    static bool IsValid() { return _instance != nullptr; }

protected:
    static T* instance() { return _instance; }

    /// An override calls this first. A second T destroys its object, and runs no step after this one.
    void OnCreate() override {
        if (!_instance) _instance = static_cast<T*>(this);
        if (IsDuplicate()) {
            GetObject().Destroy();
            GetObject().SetActive(false);
        } else if (kSurvivesScenes) {
            GetObject().KeepAcrossScenes();
        }
    }

    bool IsDuplicate() const { return _instance.Get() != this; }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Foundation

/// Base of a manager T that lives and dies with its scene.
template <class T>
class Singleton : public Foundation::SingletonBase<T, false> {
protected:
    void OnFirstFrame() override { m_isStarted = true; }

    bool m_isStarted = false;
};

/// Base of a service T whose object survives scene loads.
template <class T>
class PersistentSingleton : public Foundation::SingletonBase<T, true> {
protected:
    void OnFirstFrame() override {}
};
