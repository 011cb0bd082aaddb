#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeVersion.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {

class AssetLibrary;

// Where an engine module hooks into the frame (design: one frame, in order).
enum class FrameStage { Input, AfterFixedStep, Animation, Tweens, Render, Audio, Count };

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Run(class Runtime& runtime) = 0;
};

struct RuntimeConfig {
    std::string contentRoot;
    std::string dataDir;  // empty: the platform's per-user folder
    int screenWidth = 1600;
    int screenHeight = 740;
    bool fixedStep = false;  // headless runs: every frame is 1/60 s
    uint64_t seed = 1;
};

// The engine's heart: the loaded scenes, the clock, the sequences and the
// frame loop. One exists while the game (or a test) runs.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    AssetLibrary& assets() { return *assets_; }
    Screen& screen() { return screen_; }
    // The switched-on components of the kinds that keep lists (renderers, lights, sources...).
    LiveRegistry& live() { return live_; }
    class Storage& storage();
    const RuntimeConfig& config() const { return config_; }

    // Scenes, by build index (the list in content) or by name. Loading from
    // inside a frame happens at the end of that frame.
    void SetBuildScenes(std::vector<std::string> assetPaths);
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    Scene* activeScene() const { return activeScene_; }
    const std::string& lastError() const { return lastError_; }
    // A scene load asked for during a frame failed; lastError says why.
    bool sceneLoadFailed() const { return sceneLoadFailed_; }
    std::vector<Scene*> loadedScenes() const;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of a tree; references inside the copied tree point into the copy.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject& object);

    // The first object of type T in tree order (loaded scenes, then the kept
    // objects). The answer is kept until the scene trees change, so asking
    // every frame costs a lookup, not a walk; after a growth only the places
    // that grew are looked at.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        Found& found = FoundSlot(FoundKinds::Slot<T>(), includeInactive);
        const uint64_t grown = TreeVersion::grown();
        const bool shrunk = found.object && found.shrunk != TreeVersion::shrunk();
        if (found.grown == grown && !shrunk) return static_cast<T*>(found.object);
        // A removal cannot put anything before a kept answer that is still there.
        const bool lost = shrunk && !StillFindable(found, includeInactive);
        if (lost || !NoneGrewSince<T>(found.grown, includeInactive)) {
            T* t = SearchObjectOfType<T>(includeInactive);
            found.object = t;
            found.component = AsComponent(t);
            found.life = found.component ? found.component->lifetime() : nullptr;
        }
        found.shrunk = TreeVersion::shrunk();
        found.grown = grown;
        return static_cast<T*>(found.object);
    }

    // One whole frame. realSeconds is ignored in fixed-step mode.
    void Step(double realSeconds);
    void AddSystem(FrameStage stage, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    const std::vector<FrameSystem*>& SystemsOf(FrameStage stage) const { return systems_[size_t(stage)]; }

    // Called by the scene tree; game code does not need these.
    void RegisterBehaviour(Behaviour& behaviour);
    void OnObjectDeactivated(GameObject& object);
    // A behaviour became active and enabled (its OnEnable is about to run), or stopped being so.
    void JoinFrame(Behaviour& behaviour);
    void LeaveFrame(Behaviour& behaviour);
    // How many behaviours the frame visits: the active and enabled ones.
    size_t frameBehaviourCount() const { return frameBehaviours_.size(); }

private:
    // The last answer of one search (kind and includeInactive), with the tree counts it was found at.
    struct Found {
        uint64_t grown = 0;
        uint64_t shrunk = 0;
        void* object = nullptr;
        // The same answer as a component, and its lifetime: whether it outlived a removal.
        const Component* component = nullptr;
        std::shared_ptr<Lifetime> life;
    };
    // Searches may ask for an interface that components implement.
    template <class T>
    static const Component* AsComponent(const T* t) {
        if constexpr (std::is_base_of_v<Component, T>)
            return t;
        else
            return dynamic_cast<const Component*>(t);
    }
    // Numbers the kinds searched for; only the numbering is shared between runtimes.
    class FoundKinds {
    public:
        template <class T>
        static size_t Slot() {
            static const size_t slot = Next();
            return slot;
        }

    private:
        static size_t Next();
    };
    Found& FoundSlot(size_t slot, bool includeInactive) const;
    // A living answer that a search would still reach: shown if it must be,
    // its root still among the roots of one of this runtime's scenes.
    bool StillFindable(const Found& found, bool includeInactive) const;

    // No T can have become findable since `since`: each growth after it
    // touched a place holding none. A T there could come before the kept
    // answer, so any T in a grown place means searching again.
    template <class T>
    static bool NoneGrewSince(uint64_t since, bool includeInactive) {
        const uint64_t now = TreeVersion::grown();
        if (since == 0 || now - since > TreeVersion::kRemembered) return false;  // never asked, or too long ago
        for (uint64_t v = since + 1; v <= now; ++v) {
            const TreeVersion::Growth g = TreeVersion::At(v);
            if (g.reach == TreeVersion::Reach::Anything) return false;
            if (!g.where) continue;  // destroyed since
            if (!includeInactive && !g.where->activeInHierarchy()) continue;
            if (g.reach == TreeVersion::Reach::Components ? g.where->GetComponent<T>() != nullptr
                                                          : FindIn<T>(*g.where, includeInactive) != nullptr) {
                return false;
            }
        }
        return true;
    }
    template <class T>
    T* SearchObjectOfType(bool includeInactive) const {
        for (const auto& scene : scenes_) {
            if (T* t = FindInScene<T>(*scene, includeInactive)) return t;
        }
        return persistentScene_ ? FindInScene<T>(*persistentScene_, includeInactive) : nullptr;
    }
    template <class T>
    static T* FindInScene(const Scene& scene, bool includeInactive) {
        for (const auto& root : scene.roots()) {
            if (T* t = FindIn<T>(*root, includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    static T* FindIn(const GameObject& object, bool includeInactive) {
        if (!includeInactive && !object.activeSelf()) return nullptr;
        for (const auto& c : object.components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        for (const auto& child : object.children()) {
            if (T* t = FindIn<T>(*child, includeInactive)) return t;
        }
        return nullptr;
    }

    void RunStage(FrameStage stage);
    template <class Fn>
    void ForEachInFrame(const std::vector<Behaviour*>& list, Fn&& fn);
    void CallStarts();
    static bool WokeBefore(const Behaviour* b, uint64_t order);
    void FlushDestroyed();
    void DestroyNow(std::unique_ptr<GameObject> object, Scene* scene);
    void NotifyDestroy(GameObject& object);
    void DestroyAllRoots(Scene& scene);
    bool LoadSceneNow(int buildIndex);
    void UnloadNonPersistentScenes();

    RuntimeConfig config_;
    Screen screen_;
    std::unique_ptr<class Storage> storage_;
    Time time_;
    Scheduler scheduler_;
    Random random_;
    std::unique_ptr<AssetLibrary> assets_;
    std::vector<std::string> buildScenes_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    std::string lastError_;
    std::optional<int> pendingSceneLoad_;
    bool inFrame_ = false;
    bool sceneLoadFailed_ = false;

    LiveRegistry live_;
    // The active and enabled behaviours, in the order they woke: what each
    // stage of the frame visits, so switched-off rooms cost nothing.
    std::vector<Behaviour*> frameBehaviours_;
    // The same, per call, holding only those whose type overrides it.
    std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    uint64_t frameBehavioursVersion_ = 0;  // bumped on every change to those lists
    size_t unstartedInFrame_ = 0;          // how many of them still wait for their Start
    uint64_t nextWakeOrder_ = 1;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<GameObject>> flushing_;  // the queue being destroyed
    std::vector<FrameSystem*> systems_[size_t(FrameStage::Count)];
    mutable std::vector<Found> found_;  // two a kind: active only, inactive included
};

// The switched-on components of one kind in the current runtime (none without one).
template <class T>
const std::vector<T*>& LiveOf() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->live().Of<T>() : LiveRegistry::None<T>();
}

// Shorthands for game code.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
void Destroy(GameObject* object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace eng
