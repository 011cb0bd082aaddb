/*
 * Supplies the components that scene tests put on objects: one logs each of its lifecycle
 * callbacks to a shared list, the other holds references, numbers and an event to be loaded,
 * copied and called. RegisterSceneTestTypes must run before content names them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneEvent.h"

// Small component types for the scene tests.
struct Trace {
    // One list serves all test files in the program and keeps its lines until a test clears them.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
};

class Recorder : public eng::Behaviour {
public:
    std::string tag = "?";
    // Pairs a JSON key with the member it fills.
    static constexpr auto fields = std::tuple{eng::Field{"tag", &Recorder::tag}};

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Trace::Lines().push_back(tag + "." + hook); }
};

class Linker : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> target;
    eng::Ref<Recorder> recorder;
    std::vector<eng::Ref<eng::Transform>> points;
    int count = 0;
    float speed = 1.5f;
    eng::SceneEvent onPoke;

    static constexpr auto fields = std::tuple{
        eng::Field{"target", &Linker::target}, eng::Field{"recorder", &Linker::recorder},
        eng::Field{"points", &Linker::points}, eng::Field{"count", &Linker::count},
        eng::Field{"speed", &Linker::speed},   eng::Field{"onPoke", &Linker::onPoke},
    };

    void Bump() { ++count; }
    void Add(int amount) { count += amount; }
};

inline void RegisterSceneTestTypes() {
    eng::RegisterComponent<Recorder>("Recorder");
    eng::RegisterComponent<Linker>("Linker");
    eng::MethodRegistry::Get().Register<Linker>("Bump", &Linker::Bump);
    // The argument type is spelled out so that an event's "arg" can reach the method as an int.
    eng::MethodRegistry::Get().Register<Linker, int>("Add", &Linker::Add);
}
