#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// Reads a sound recipe from JSON, strictly: an unknown key, a missing one, a
// wrong type or a value out of its range throws LoadError with one message
// naming the file and the key, e.g.
//   ".../sounds/door.json: layers[1].filters[0].cutoff: 90000 is out of range (10..10804)".
class SoundRecipeReader {
public:
    using Json = nlohmann::json;

    static SoundRecipe Read(const Json& j, const std::string& file);

private:
    explicit SoundRecipeReader(std::string file) : file_(std::move(file)) {}

    void ReadRecipe(const Json& j, SoundRecipe& out);
    void ReadReverb(const Json& j, ReverbParams& out);
    void ReadLayer(const Json& j, const SoundRecipe& recipe, LayerParams& out);
    void ReadSource(const Json& j, int sampleRate, SourceParams& out);
    void ReadPartials(const Json& j, std::vector<Partial>& out);
    void ReadEnvelope(const Json& j, EnvelopeParams& out);
    void ReadFilter(const Json& j, int sampleRate, FilterParams& out);
    void ReadFormants(const Json& j, int sampleRate, std::vector<FormantParams>& out);
    void ReadDelay(const Json& j, DelayParams& out);
    void ReadTremolo(const Json& j, TremoloParams& out);
    void ReadRepeat(const Json& j, RepeatParams& out);

    // Each checks the value at key (when present) and leaves out alone when absent.
    void Object(const Json& j, const std::vector<const char*>& keys);
    const Json& Require(const Json& j, const char* key);
    void Number(const Json& j, const char* key, float& out, float lo, float hi);
    void Positive(const Json& j, const char* key, float& out, float hi);
    void Flag(const Json& j, const char* key, bool& out);
    void Whole(const Json& j, const char* key, int& out, int lo, int hi);
    const Json& List(const Json& j, const char* key, size_t minCount, size_t maxCount);

    // Key paths for messages: "layers[2].source".
    void Push(const std::string& part) { path_.push_back(part); }
    void PushIndex(size_t index) { path_.back() += "[" + std::to_string(index) + "]"; }
    void Pop() { path_.pop_back(); }
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(const char* key, const std::string& what);

    std::string file_;
    std::vector<std::string> path_;
};

}  // namespace eng
