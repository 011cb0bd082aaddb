/*
 * Builds the engine's scenes, runs its frame loop and tears objects down. Step drives a frame
 * through the system stages, the behaviours' calls and the scheduler, then carries out queued
 * destruction and finally a scene load asked for on the way. Behaviours get a wake number from
 * RegisterBehaviour, and JoinFrame and LeaveFrame use it to keep the per-call lists sorted while a
 * walk may be under way. Immediate, queued and scene-wide destruction all end in DestroyNow.
 * Changes to the trees are reported to TreeVersion, which tells FindObjectOfType when its kept
 * answer needs another look.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"

namespace eng {
namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)), random_(config_.seed), assets_(std::make_unique<AssetLibrary>(config_.contentRoot)) {
    gCurrent = this;
    screen_.width = config_.screenWidth;
    screen_.height = config_.screenHeight;
    time_.SetMode(config_.fixedStep ? Time::Mode::FixedStep : Time::Mode::Measured);
    Time::SetCurrent(&time_);
    Random::SetCurrent(&random_);
    for (auto* list : {&frameBehaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->reserve(1024);
    destroyQueue_.reserve(64);
    flushing_.reserve(64);
}

Runtime::~Runtime() {
    // Scenes go first, while the clock and the scheduler still exist for their OnDestroy.
    for (auto& scene : scenes_)
        DestroyAllRoots(*scene);
    if (persistentScene_) DestroyAllRoots(*persistentScene_);
    scenes_.clear();
    persistentScene_.reset();
    TreeVersion::Shrank();
    assets_.reset();
    storage_.reset();
    // Another runtime may have been constructed since and taken these places, so each is cleared
    // only while it still points here.
    if (gCurrent == this) gCurrent = nullptr;
    if (&Time::Current() == &time_) Time::SetCurrent(nullptr);
    if (&Random::Current() == &random_) Random::SetCurrent(nullptr);
}

// Runs once per searched type, from the static in Slot, so a type keeps its number for the whole
// process. The first type gets 0.
size_t Runtime::FoundKinds::Next() {
    static std::atomic<size_t> next{0};
    return next++;
}

// Lifetime is tested before anything else because the component pointer may dangle once its object
// is gone.
bool Runtime::StillFindable(const Found& found, bool includeInactive) const {
    if (!found.life || !found.life->alive) return false;
    const GameObject& object = found.component->gameObject();
    if (!includeInactive && !object.activeInHierarchy()) return false;
    const GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    const Scene* scene = root->scene();
    const bool ours = scene == persistentScene_.get() ||
                      std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    // With no persistent scene, a null scene equals the null persistentScene_ and counts as ours,
    // so null needs its own test.
    if (!scene || !ours) return false;
    const auto& roots = scene->roots();
    // DestroyNow puts the scene pointer back on a tree that has already left roots, so the pointer
    // alone does not prove that a search would reach it.
    return std::any_of(roots.begin(), roots.end(), [root](const auto& r) { return r.get() == root; });
}

Runtime::Found& Runtime::FoundSlot(size_t slot, bool includeInactive) const {
    // Two neighbouring entries per type: slot 3 uses index 6 for active only and 7 with inactive
    // included. The returned reference lasts only until a later call grows the vector.
    const size_t at = slot * 2 + (includeInactive ? 1 : 0);
    if (at >= found_.size()) found_.resize(at + 2);
    return found_[at];
}

Storage& Runtime::storage() {
    // Made on first use; until then Step has no storage to close the frame on.
    if (!storage_) storage_ = std::make_unique<Storage>(config_.dataDir);
    return *storage_;
}

Runtime& Runtime::Current() {
    // Needs a living runtime. Callers that may run without one use CurrentOrNull.
    return *gCurrent;
}
Runtime* Runtime::CurrentOrNull() {
    return gCurrent;
}

void Runtime::SetBuildScenes(std::vector<std::string> assetPaths) {
    buildScenes_ = std::move(assetPaths);
}

std::vector<Scene*> Runtime::loadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& s : scenes_)
        result.push_back(s.get());
    if (persistentScene_) result.push_back(persistentScene_.get());
    return result;
}

bool Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= buildScenes_.size()) {
        lastError_ = "no scene with build index " + std::to_string(buildIndex);
        Log::Error(lastError_);
        return false;
    }
    if (inFrame_) {
        // Here true means only that the load is queued; a later failure shows in sceneLoadFailed.
        // A second request in the same frame replaces the first.
        pendingSceneLoad_ = buildIndex;
        return true;
    }
    return LoadSceneNow(buildIndex);
}

bool Runtime::LoadScene(const std::string& name) {
    for (size_t i = 0; i < buildScenes_.size(); ++i) {
        const std::string& path = buildScenes_[i];
        const size_t slash = path.find_last_of('/');
        // Only the part after the last slash is compared, so "rooms/Hall" answers to "Hall". If
        // two paths end alike, the lower build index wins.
        if (path.substr(slash == std::string::npos ? 0 : slash + 1) == name) return LoadScene(int(i));
    }
    lastError_ = "no scene named \"" + name + "\" in the build list";
    Log::Error(lastError_);
    return false;
}

bool Runtime::LoadSceneNow(int buildIndex) {
    const std::string& path = buildScenes_[size_t(buildIndex)];
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        // The new roots are built before anything is unloaded, so a LoadError leaves the current
        // scenes running.
        roots = SceneLoader::LoadSceneRoots(*assets_, path);
    } catch (const LoadError& e) {
        lastError_ = e.what();
        Log::Error(lastError_);
        return false;
    }
    UnloadNonPersistentScenes();
    const size_t slash = path.find_last_of('/');
    auto scene = std::make_unique<Scene>(path.substr(slash == std::string::npos ? 0 : slash + 1), buildIndex);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    TreeVersion::Grew();
    // Set before activation, so that objects created without a parent by code running then land in
    // the new scene.
    activeScene_ = raw;
    std::vector<GameObject*> added;
    for (auto& root : roots)
        added.push_back(&raw->AddRoot(std::move(root)));
    // A second pass: all roots are in the scene before the first is activated, so code run by
    // activation can already find the later ones.
    for (GameObject* root : added) {
        if (root->activeInHierarchy()) root->PropagateActivation(true);
    }
    return true;
}

// Objects kept by DontDestroyOnLoad live in persistentScene_ and are not touched. No scene is
// active afterwards until a load or a parentless CreateObject or Instantiate sets one.
void Runtime::UnloadNonPersistentScenes() {
    for (auto& scene : scenes_)
        DestroyAllRoots(*scene);
    scenes_.clear();
    TreeVersion::Shrank();
    activeScene_ = nullptr;
}

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    if (parent) return parent->AdoptChild(std::move(object));
    // With no scene loaded, a parentless object gets a scene of its own, with build index -1
    // because it is not in the build list.
    if (!activeScene_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        TreeVersion::Grew();
        activeScene_ = scenes_.back().get();
    }
    GameObject& added = activeScene_->AddRoot(std::move(object));
    added.PropagateActivation(true);
    return added;
}

GameObject& Runtime::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy = SceneLoader::CloneTree(original);
    if (parent) return parent->AdoptChild(std::move(copy));
    if (!activeScene_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        TreeVersion::Grew();
        activeScene_ = scenes_.back().get();
    }
    GameObject& added = activeScene_->AddRoot(std::move(copy));
    // Unlike the new object in CreateObject, a copy may come out inactive, and then there is no
    // activation to pass on.
    if (added.activeInHierarchy()) added.PropagateActivation(true);
    return added;
}

// Only marks and queues: the object lives on until the FlushDestroyed at the end of the current
// frame, or of the next one if called between frames. The mark keeps a second call from queuing it
// again.
void Runtime::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.emplace_back(object);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Read before Detach, because DestroyNow has to put the scene back on the detached object.
    Scene* scene = object->scene_;
    std::unique_ptr<GameObject> owned = object->Detach();
    if (owned) DestroyNow(std::move(owned), scene);
}

// Climbs to the root first, so calling it on a child keeps the whole tree. Nothing happens if the
// root is already kept or is in no scene.
void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    if (!persistentScene_) persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    if (root->scene_ == persistentScene_.get() || !root->scene_) return;
    std::unique_ptr<GameObject> owned = root->scene_->TakeRoot(*root);
    if (owned) persistentScene_->AddRoot(std::move(owned));
}

void Runtime::DestroyAllRoots(Scene& scene) {
    // Last first; an OnDestroy may add or remove roots, so take one at a time.
    while (!scene.roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(scene.roots_.back());
        scene.roots_.pop_back();
        // Counted before DestroyNow, so that a search made inside an OnDestroy checks its kept
        // answer again.
        TreeVersion::Shrank();
        if (root) DestroyNow(std::move(root), &scene);
    }
}

void Runtime::DestroyNow(std::unique_ptr<GameObject> object, Scene* scene) {
    // Detached already; the tree is still marked as in its scene so that
    // OnDisable sees it active, then it is torn down.
    object->scene_ = scene;
    object->parent_ = nullptr;
    object->AttachToScene(scene);
    // Switching off comes before OnDestroy. A tree that is itself inactive, or has no scene, has
    // nothing to switch off.
    if (object->activeSelf_ && scene) object->PropagateActivation(false);
    NotifyDestroy(*object);
    object.reset();
    // Counted again after the memory is gone, since a search made during an OnDestroy may already
    // have stored the earlier count.
    TreeVersion::Shrank();
}

void Runtime::NotifyDestroy(GameObject& object) {
    // Set here too, for trees that did not come through Destroy: an OnDestroy that calls Destroy
    // on its own object then queues nothing.
    object.destroying_ = true;
    scheduler_.StopOwnedBy(&object);
    // Children are told before their parent's components. Both loops go by index and read the size
    // again each time, as an OnDestroy may change these vectors.
    for (size_t i = 0; i < object.children_.size(); ++i)
        NotifyDestroy(*object.children_[i]);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        // A behaviour that never woke gets no OnDestroy.
        if (!b || !b->awoken_) continue;
        b->OnDestroy();
        // The frame lists hold raw pointers, so a behaviour still in them must leave before its
        // memory is freed.
        if (b->enableCalled_) LeaveFrame(*b);
        b->runtime_ = nullptr;
    }
    // A second time, for whatever an OnDestroy has just started on this object.
    scheduler_.StopOwnedBy(&object);
}

void Runtime::RegisterBehaviour(Behaviour& behaviour) {
    behaviour.runtime_ = this;
    // Numbers start at 1, which lets ForEachInFrame use 0 for "none visited yet". The number must
    // be set before JoinFrame, which sorts by it.
    behaviour.wakeOrder_ = nextWakeOrder_++;
}

bool Runtime::WokeBefore(const Behaviour* b, uint64_t order) {
    return b->wakeOrder_ < order;
}

namespace {

// Puts the behaviour into a list sorted by wake order (false: it was there).
bool InsertByWakeOrder(std::vector<Behaviour*>& list, Behaviour& behaviour, uint64_t order,
                       bool (*wokeBefore)(const Behaviour*, uint64_t)) {
    // Registered wake numbers are unique, so the search lands on the behaviour itself or on the
    // place where it belongs: 7 goes before 9 in 2, 5, 9.
    const auto at = std::lower_bound(list.begin(), list.end(), order, wokeBefore);
    if (at != list.end() && *at == &behaviour) return false;
    list.insert(at, &behaviour);
    return true;
}
bool EraseByWakeOrder(std::vector<Behaviour*>& list, Behaviour& behaviour, uint64_t order,
                      bool (*wokeBefore)(const Behaviour*, uint64_t)) {
    const auto at = std::lower_bound(list.begin(), list.end(), order, wokeBefore);
    if (at == list.end() || *at != &behaviour) return false;
    list.erase(at);
    return true;
}

using WakeOrderEdit = bool (*)(std::vector<Behaviour*>&, Behaviour&, uint64_t, bool (*)(const Behaviour*, uint64_t));

// The same edit to each per-call list whose call the behaviour's type overrides.
void EditCallLists(const std::array<std::vector<Behaviour*>*, 3>& lists, Behaviour& behaviour, uint64_t order,
                   bool (*wokeBefore)(const Behaviour*, uint64_t), WakeOrderEdit edit) {
    // Same order as the lists both callers pass in: fixed, normal, late. Changing one means
    // changing the other.
    const uint8_t bits[3] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate};
    for (size_t k = 0; k < lists.size(); ++k) {
        if (behaviour.engineCalls() & bits[k]) edit(*lists[k], behaviour, order, wokeBefore);
    }
}

}  // namespace

void Runtime::JoinFrame(Behaviour& behaviour) {
    const uint64_t order = behaviour.wakeOrder_;
    // A repeated join ends here, so the count of unstarted behaviours cannot go up twice for one
    // behaviour.
    if (!InsertByWakeOrder(frameBehaviours_, behaviour, order, WokeBefore)) return;
    EditCallLists({&fixedUpdaters_, &updaters_, &lateUpdaters_}, behaviour, order, WokeBefore, InsertByWakeOrder);
    if (!behaviour.started_) ++unstartedInFrame_;
    ++frameBehavioursVersion_;
}

void Runtime::LeaveFrame(Behaviour& behaviour) {
    const uint64_t order = behaviour.wakeOrder_;
    if (!EraseByWakeOrder(frameBehaviours_, behaviour, order, WokeBefore)) return;
    EditCallLists({&fixedUpdaters_, &updaters_, &lateUpdaters_}, behaviour, order, WokeBefore, EraseByWakeOrder);
    // One that leaves before its Start no longer counts; if it joins again, JoinFrame counts it
    // anew.
    if (!behaviour.started_) --unstartedInFrame_;
    ++frameBehavioursVersion_;
}

void Runtime::OnObjectDeactivated(GameObject& object) {
    scheduler_.StopOwnedBy(&object);
}

void Runtime::AddSystem(FrameStage stage, FrameSystem* system) {
    // Not owned: the system must be removed before it dies. Within a stage, systems run in the
    // order they were added.
    systems_[size_t(stage)].push_back(system);
}

void Runtime::RemoveSystem(FrameSystem* system) {
    for (auto& list : systems_)
        std::erase(list, system);
}

void Runtime::RunStage(FrameStage stage) {
    auto& list = systems_[size_t(stage)];
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->Run(*this);
}

// Visits the behaviours that woke before the walk began and are active and
// enabled when their turn comes, in wake order. A call may switch others on
// or off or destroy them: the walk then finds its place again by wake order.
template <class Fn>
void Runtime::ForEachInFrame(const std::vector<Behaviour*>& list, Fn&& fn) {
    // Behaviours that wake during the walk get this number or a higher one. The list is sorted, so
    // meeting the first of them ends the walk.
    const uint64_t wokeBefore = nextWakeOrder_;
    uint64_t seen = frameBehavioursVersion_;
    uint64_t lastVisited = 0;
    size_t i = 0;
    for (;;) {
        if (seen != frameBehavioursVersion_) {
            seen = frameBehavioursVersion_;
            // Say 5 was just visited in 2, 5, 9 and its call removed 2. The old index 2 would now
            // be past the end, but searching for 6 finds 9 at index 1.
            i = size_t(std::lower_bound(list.begin(), list.end(), lastVisited + 1, WokeBefore) - list.begin());
        }
        if (i >= list.size()) return;
        Behaviour& b = *list[i];
        if (b.wakeOrder_ >= wokeBefore) return;
        // Place and number are saved before the call, because fn may destroy b.
        lastVisited = b.wakeOrder_;
        ++i;
        fn(b);
    }
}

void Runtime::CallStarts() {
    if (unstartedInFrame_ == 0) return;  // the usual frame: nothing new to start
    ForEachInFrame(frameBehaviours_, [this](Behaviour& b) {
        if (b.started_) return;
        // Flag and count change before Start runs, so a Start that switches its own behaviour off
        // does not make LeaveFrame lower the count again.
        b.started_ = true;
        --unstartedInFrame_;
        b.Start();
    });
}

void Runtime::Step(double realSeconds) {
    inFrame_ = true;
    time_.BeginFrame(realSeconds);
    RunStage(FrameStage::Input);

    CallStarts();
    const int fixedSteps = time_.FixedStepsDue();
    for (int i = 0; i < fixedSteps; ++i) {
        ForEachInFrame(fixedUpdaters_, [](Behaviour& b) { b.FixedUpdate(); });
        RunStage(FrameStage::AfterFixedStep);
    }

    // Catches behaviours that woke during the first round of starts or the fixed steps, so that
    // they start before this frame's updates.
    CallStarts();
    ForEachInFrame(updaters_, [](Behaviour& b) {
        // A behaviour that woke during the starts just above is in the list but waits for its own
        // Start until the next frame.
        if (b.started_) b.Update();
    });
    scheduler_.Tick(time_);
    RunStage(FrameStage::Animation);
    RunStage(FrameStage::Tweens);
    ForEachInFrame(lateUpdaters_, [](Behaviour& b) {
        if (b.started_) b.LateUpdate();
    });
    RunStage(FrameStage::Render);
    RunStage(FrameStage::Audio);
    // After rendering and audio, so objects destroyed during the frame still exist for those
    // stages.
    FlushDestroyed();
    if (storage_) storage_->EndFrame();
    inFrame_ = false;

    if (pendingSceneLoad_) {
        const int index = *pendingSceneLoad_;
        // Cleared before loading, so a failed load is not tried again at the end of each later
        // frame.
        pendingSceneLoad_.reset();
        if (!LoadSceneNow(index)) sceneLoadFailed_ = true;
    }
}

void Runtime::FlushDestroyed() {
    // A destruction may queue more (OnDestroy destroying others): loop until empty.
    while (!destroyQueue_.empty()) {
        // Two buffers that trade places, so a frame that destroys allocates nothing.
        flushing_.swap(destroyQueue_);
        for (auto& ref : flushing_) {
            GameObject* object = ref.get();
            if (!object) continue;  // went with an ancestor
            Scene* scene = object->scene_;
            std::unique_ptr<GameObject> owned = object->Detach();
            if (owned) DestroyNow(std::move(owned), scene);
        }
        // Must be empty before the next swap, or these entries would return to the queue. Requests
        // made during the loop went into destroyQueue_, so the vector being walked did not change.
        flushing_.clear();
    }
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    return Runtime::Current().Instantiate(original, parent);
}
void Destroy(GameObject* object) {
    Runtime::Current().Destroy(object);
}
void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().DontDestroyOnLoad(object);
}

}  // namespace eng
