/*
 * Turns a parsed skeleton document into SkeletonData and shares the result between users of the
 * same file. Reading a field goes through Load, which answers from a cache or parses the file and
 * hands it to Read. Read fills bones, attachments, slots and animations in that order, because
 * slots name bones and attachments, and animations name all three. Names become indices into the
 * data's vectors on the way. Problems are reported through a ReadContext, whose current location
 * is kept by nested Scope objects; a failure leaves as a LoadError, so half-filled data is never
 * handed out.
 */
#include "engine/anim/SkeletonLoader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "engine/scene/AssetLibrary.h"

namespace eng {
namespace {

// Pushes a location for messages for as long as it lives.
class Scope {
public:
    Scope(ReadContext& ctx, std::string field) : ctx_(ctx) { ctx_.PushField(std::move(field)); }
    // Popping in the destructor keeps pushes and pops paired on early returns and while an
    // exception unwinds.
    ~Scope() { ctx_.PopField(); }
    // A copy would pop the same field a second time.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    ReadContext& ctx_;
};

std::string Indexed(const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

// Formats a time for messages without trailing zeros: 0.4 becomes "0.400000", then "0.4 s"; 2
// becomes "2.000000", then "2.", then "2 s".
std::string Seconds(double t) {
    std::string s = std::to_string(t);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + " s";
}

void RequireObject(const Json& j, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object, found " + JsonKind(j));
}

void RequireArray(const Json& j, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list, found " + JsonKind(j));
}

// Also checks that j is an object, so callers can go on to look up keys in it without a check of
// their own.
void AllowOnly(const Json& j, std::initializer_list<std::string_view> keys, ReadContext& ctx) {
    RequireObject(j, ctx);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(keys.begin(), keys.end(), it.key()) != keys.end()) continue;
        // The unknown key joins the location, so the message itself need not repeat it.
        Scope scope(ctx, it.key());
        ctx.Fail("unknown key");
    }
}

// Returns whether the key was present. When it is absent, out is left untouched, so whatever the
// caller put there beforehand is the default. A key holding null counts as present and goes to
// FieldIO.
template <class T>
bool Optional(const Json& j, const char* key, T& out, ReadContext& ctx) {
    const auto it = j.find(key);
    if (it == j.end()) return false;
    Scope scope(ctx, key);
    FieldIO<T>::Read(*it, out, ctx);
    return true;
}

// A missing key is reported at the enclosing object, since there is no value to point at; a bad
// value is reported at the key itself by Optional.
template <class T>
void Required(const Json& j, const char* key, T& out, ReadContext& ctx) {
    if (!Optional(j, key, out, ctx)) ctx.Fail(std::string("missing \"") + key + "\"");
}

std::string RequiredName(const Json& j, ReadContext& ctx) {
    std::string name;
    Required(j, "name", name, ctx);
    if (name.empty()) ctx.Fail("a name may not be empty");
    return name;
}

// Must run before the new item is added, or the item would clash with itself. Duplicates are
// refused because a lookup by name stops at the first match and could never reach the second.
template <class T>
void RequireUnique(const std::vector<T>& items, const std::string& name, const char* kind, ReadContext& ctx) {
    for (const T& item : items) {
        if (item.name == name) ctx.Fail(std::string("a second ") + kind + " named \"" + name + "\"");
    }
}

// Bones, slots and attachments are named in data; this turns a name into
// an index or fails saying which name is unknown.
int Lookup(int index, const std::string& name, const char* kind, ReadContext& ctx) {
    // Index 0 is a valid find; only a negative index means the name is unknown.
    if (index < 0) ctx.Fail(std::string("no ") + kind + " named \"" + name + "\"");
    return index;
}

// Fills data.bones in file order. A parent is looked up among the bones already added, which is
// what guarantees that a parent's index is lower than its child's.
void ReadBones(const Json& list, SkeletonData& data, ReadContext& ctx) {
    {
        // This scope ends before the loop, because each item pushes "bones[i]" itself and the
        // list's name would otherwise appear twice in the location.
        Scope scope(ctx, "bones");
        RequireArray(list, ctx);
        if (list.empty()) ctx.Fail("a skeleton needs at least one bone");
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Scope item(ctx, Indexed("bones", i));
        const Json& j = list[i];
        AllowOnly(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, ctx);
        BoneData bone;
        bone.name = RequiredName(j, ctx);
        RequireUnique(data.bones, bone.name, "bone", ctx);
        std::string parent;
        if (Optional(j, "parent", parent, ctx)) {
            bone.parent = data.FindBone(parent);
            // The rest of the list is searched only to choose the clearer message. Those entries
            // are not checked yet, hence the is_object test; one without a name yields null, which
            // equals no string. A bone naming itself as parent gets "no bone named", as the search
            // starts after it.
            if (bone.parent < 0) {
                const bool later = std::any_of(list.begin() + long(i) + 1, list.end(), [&](const Json& other) {
                    return other.is_object() && other.value("name", Json()) == parent;
                });
                ctx.Fail(later ? "parent \"" + parent + "\" must come before its child"
                               : "no bone named \"" + parent + "\"");
            }
        }
        Optional(j, "x", bone.position.x, ctx);
        Optional(j, "y", bone.position.y, ctx);
        Optional(j, "rotation", bone.rotation, ctx);
        Optional(j, "scaleX", bone.scale.x, ctx);
        Optional(j, "scaleY", bone.scale.y, ctx);
        Optional(j, "length", bone.length, ctx);
        data.bones.push_back(std::move(bone));
    }
}

void ReadAttachments(const Json& map, SkeletonData& data, ReadContext& ctx) {
    Scope scope(ctx, "attachments");
    RequireObject(map, ctx);
    for (auto it = map.begin(); it != map.end(); ++it) {
        Scope item(ctx, it.key());
        const Json& j = it.value();
        AllowOnly(j, {"sprite", "x", "y", "rotation", "scaleX", "scaleY", "pivot", "size"}, ctx);
        AttachmentData attachment;
        attachment.name = it.key();
        if (attachment.name.empty()) ctx.Fail("a name may not be empty");
        // Null is treated as missing here, because Required tests only for the key's presence.
        if (!j.contains("sprite") || j["sprite"].is_null()) ctx.Fail("missing \"sprite\"");
        Required(j, "sprite", attachment.sprite, ctx);
        Optional(j, "x", attachment.position.x, ctx);
        Optional(j, "y", attachment.position.y, ctx);
        Optional(j, "rotation", attachment.rotation, ctx);
        Optional(j, "scaleX", attachment.scale.x, ctx);
        Optional(j, "scaleY", attachment.scale.y, ctx);
        Optional(j, "pivot", attachment.pivot, ctx);
        // The sprite's own size goes in first as the default, so the sprite must already be read.
        // The check below applies only when the file gives a size.
        attachment.size = attachment.sprite.size;
        if (Optional(j, "size", attachment.size, ctx) && (attachment.size.x <= 0 || attachment.size.y <= 0)) {
            Scope size(ctx, "size");
            ctx.Fail("a size must be above zero");
        }
        // Built once here from the final position, rotation and scale; changing any of them later
        // would leave the placement out of step.
        attachment.placement = Affine2::FromPlacement(attachment.position, attachment.rotation, attachment.scale);
        data.attachments.push_back(std::move(attachment));
    }
}

// An attachment name, or null for none.
int ReadAttachmentName(const Json& j, const SkeletonData& data, ReadContext& ctx) {
    // -1 is the same value a slot uses for showing nothing. A misspelt name must therefore fail in
    // Lookup, or it would pass as a deliberate null.
    if (j.is_null()) return -1;
    if (!j.is_string()) ctx.Fail("expected an attachment name or null, found " + JsonKind(j));
    const std::string name = j.get<std::string>();
    return Lookup(data.FindAttachment(name), name, "attachment", ctx);
}

// Needs data.bones and data.attachments filled, since both are searched by name. An empty list is
// accepted, unlike for bones. The order of the list is kept, as it is the draw order.
void ReadSlots(const Json& list, SkeletonData& data, ReadContext& ctx) {
    {
        Scope scope(ctx, "slots");
        RequireArray(list, ctx);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Scope item(ctx, Indexed("slots", i));
        const Json& j = list[i];
        AllowOnly(j, {"name", "bone", "attachment", "color"}, ctx);
        SlotData slot;
        slot.name = RequiredName(j, ctx);
        RequireUnique(data.slots, slot.name, "slot", ctx);
        std::string bone;
        Required(j, "bone", bone, ctx);
        {
            Scope field(ctx, "bone");
            slot.bone = Lookup(data.FindBone(bone), bone, "bone", ctx);
        }
        // Without this key the slot keeps its initial -1, the same result as an explicit null.
        if (const auto it = j.find("attachment"); it != j.end()) {
            Scope field(ctx, "attachment");
            slot.attachment = ReadAttachmentName(*it, data, ctx);
        }
        Optional(j, "color", slot.color, ctx);
        data.slots.push_back(std::move(slot));
    }
}

// Accepts either a curve's name or four control values.
Curve ReadCurve(const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (name == "linear") return {};
        if (name == "stepped") return {Curve::Kind::Stepped};
        ctx.Fail("unknown curve \"" + name + "\" (expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2])");
    }
    float v[4] = {};
    ReadFloats(j, v, 4, 4, ctx);
    // With both x controls in [0, 1] the curve never runs backwards in time, so each moment has
    // one value. The y controls are free, so a curve such as [0.3, -0.5, 0.7, 1.5] may overshoot
    // its end values.
    if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) ctx.Fail("a curve's cx1 and cx2 must lie in [0, 1]");
    return Curve::Bezier(v[0], v[1], v[2], v[3]);
}

// Reads the parts every key has and checks its place in time.
template <class Key>
void ReadKeyTiming(const Json& j, const std::vector<Key>& earlier, Key& key, ReadContext& ctx) {
    Required(j, "time", key.time, ctx);
    // Pushed only after Required, which adds "time" to the location for its own read.
    Scope field(ctx, "time");
    if (key.time < 0) ctx.Fail("a time may not be negative");
    // Equal times are refused too: after keys at 0 and 0.4, another at 0.4 fails with "0.4 s does
    // not come after 0.4 s". Two keys of one timeline thus always have a span above zero between
    // them.
    if (!earlier.empty() && key.time <= earlier.back().time)
        ctx.Fail("keys out of time order: " + Seconds(key.time) + " does not come after " +
                 Seconds(earlier.back().time));
}

// Shared by all timeline kinds: it checks the list, the allowed keys and the timing, and leaves
// the values to readValue. A timeline that is present must have a key; one with nothing to say is
// left out of the file.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& list, const char* name, std::initializer_list<std::string_view> keys,
                          ReadContext& ctx, ReadValue&& readValue) {
    {
        Scope scope(ctx, name);
        RequireArray(list, ctx);
        if (list.empty()) ctx.Fail("a timeline needs at least one key");
    }
    std::vector<Key> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Scope item(ctx, Indexed(name, i));
        const Json& j = list[i];
        AllowOnly(j, keys, ctx);
        Key key;
        // Passes the keys read so far, so this key must not be added until its time has been
        // compared with the last of them.
        ReadKeyTiming(j, out, key, ctx);
        readValue(j, key);
        out.push_back(key);
    }
    return out;
}

// Without a "curve" the key keeps the curve it was constructed with.
template <class Key>
void ReadCurveOf(const Json& j, Key& key, ReadContext& ctx) {
    const auto it = j.find("curve");
    if (it == j.end()) return;
    Scope field(ctx, "curve");
    key.curve = ReadCurve(*it, ctx);
}

// Each of the three timelines may be absent, which leaves its vector empty.
BoneTimelines ReadBoneTimelines(const Json& j, int bone, ReadContext& ctx) {
    AllowOnly(j, {"rotate", "translate", "scale"}, ctx);
    BoneTimelines timelines;
    timelines.bone = bone;
    if (const auto it = j.find("rotate"); it != j.end()) {
        timelines.rotate =
            ReadKeys<FloatKey>(*it, "rotate", {"time", "angle", "curve"}, ctx, [&](const Json& key, FloatKey& out) {
                Optional(key, "angle", out.value, ctx);
                ReadCurveOf(key, out, ctx);
            });
    }
    // Translate and scale share a layout but differ in the value that means no change, so the
    // neutral value is set before x and y are read. A scale key giving only "y": 1.02 becomes (1,
    // 1.02), not (0, 1.02).
    auto readVec2 = [&](const char* name, Vec2 neutral) {
        std::vector<Vec2Key> keys;
        if (const auto it = j.find(name); it != j.end()) {
            keys = ReadKeys<Vec2Key>(*it, name, {"time", "x", "y", "curve"}, ctx, [&](const Json& key, Vec2Key& out) {
                out.value = neutral;
                Optional(key, "x", out.value.x, ctx);
                Optional(key, "y", out.value.y, ctx);
                ReadCurveOf(key, out, ctx);
            });
        }
        return keys;
    };
    timelines.translate = readVec2("translate", {0, 0});
    timelines.scale = readVec2("scale", {1, 1});
    return timelines;
}

SlotTimelines ReadSlotTimelines(const Json& j, int slot, const SkeletonData& data, ReadContext& ctx) {
    AllowOnly(j, {"color", "attachment"}, ctx);
    SlotTimelines timelines;
    timelines.slot = slot;
    if (const auto it = j.find("color"); it != j.end()) {
        timelines.color =
            ReadKeys<ColorKey>(*it, "color", {"time", "color", "curve"}, ctx, [&](const Json& key, ColorKey& out) {
                Optional(key, "color", out.value, ctx);
                ReadCurveOf(key, out, ctx);
            });
    }
    if (const auto it = j.find("attachment"); it != j.end()) {
        // "curve" is not among the allowed keys, so giving one here fails as an unknown key.
        timelines.attachment =
            ReadKeys<AttachmentKey>(*it, "attachment", {"time", "name"}, ctx, [&](const Json& key, AttachmentKey& out) {
                // The name has to be written out even to hide the slot, so a forgotten name is not
                // mistaken for null. The test also guards key["name"] below, which needs the key
                // to exist on a const object.
                if (!key.contains("name")) ctx.Fail("missing \"name\"");
                Scope field(ctx, "name");
                out.attachment = ReadAttachmentName(key["name"], data, ctx);
            });
    }
    return timelines;
}

std::vector<SkeletonEvent> ReadEvents(const Json& list, ReadContext& ctx) {
    {
        Scope scope(ctx, "events");
        RequireArray(list, ctx);
    }
    std::vector<SkeletonEvent> events;
    for (size_t i = 0; i < list.size(); ++i) {
        Scope item(ctx, Indexed("events", i));
        const Json& j = list[i];
        AllowOnly(j, {"name", "time", "int", "float", "string"}, ctx);
        SkeletonEvent e;
        e.name = RequiredName(j, ctx);
        Required(j, "time", e.time, ctx);
        {
            Scope field(ctx, "time");
            if (e.time < 0) ctx.Fail("a time may not be negative");
            // Unlike timeline keys, events may share a time: 0.4 followed by 0.4 passes and keeps
            // file order, while 0.4 followed by 0.3 fails.
            if (!events.empty() && e.time < events.back().time)
                ctx.Fail("events out of time order: " + Seconds(e.time) + " comes before " +
                         Seconds(events.back().time));
        }
        Optional(j, "int", e.intValue, ctx);
        Optional(j, "float", e.floatValue, ctx);
        Optional(j, "string", e.stringValue, ctx);
        events.push_back(std::move(e));
    }
    return events;
}

// Looks only at the last element of each list, which is the latest because reading has enforced
// time order. Gives 0 when there are no keys or events.
float LastTime(const Animation& animation) {
    float last = 0;
    auto consider = [&](const auto& keys) {
        if (!keys.empty()) last = std::max(last, keys.back().time);
    };
    for (const BoneTimelines& t : animation.bones) {
        consider(t.rotate);
        consider(t.translate);
        consider(t.scale);
    }
    for (const SlotTimelines& t : animation.slots) {
        consider(t.color);
        consider(t.attachment);
    }
    consider(animation.events);
    return last;
}

// Reads one animation, turning bone and slot names into indices. Bones, slots and attachments must
// already be in data.
Animation ReadAnimation(const std::string& name, const Json& j, const SkeletonData& data, ReadContext& ctx) {
    AllowOnly(j, {"duration", "bones", "slots", "events"}, ctx);
    Animation animation;
    animation.name = name;
    if (const auto it = j.find("bones"); it != j.end()) {
        Scope scope(ctx, "bones");
        RequireObject(*it, ctx);
        for (auto bone = it->begin(); bone != it->end(); ++bone) {
            Scope item(ctx, bone.key());
            const int index = Lookup(data.FindBone(bone.key()), bone.key(), "bone", ctx);
            animation.bones.push_back(ReadBoneTimelines(bone.value(), index, ctx));
        }
    }
    if (const auto it = j.find("slots"); it != j.end()) {
        Scope scope(ctx, "slots");
        RequireObject(*it, ctx);
        for (auto slot = it->begin(); slot != it->end(); ++slot) {
            Scope item(ctx, slot.key());
            const int index = Lookup(data.FindSlot(slot.key()), slot.key(), "slot", ctx);
            animation.slots.push_back(ReadSlotTimelines(slot.value(), index, data, ctx));
        }
    }
    if (const auto it = j.find("events"); it != j.end()) animation.events = ReadEvents(*it, ctx);
    const float last = LastTime(animation);
    // The last key or event sets the default duration, so the timelines and events must be read
    // first. With a last key at 0.6 and an event at 0.8 the default is 0.8; a given duration of 1
    // is accepted, and 0.7 fails because the event would lie past the end.
    animation.duration = last;
    if (Optional(j, "duration", animation.duration, ctx)) {
        Scope field(ctx, "duration");
        if (animation.duration < 0) ctx.Fail("a duration may not be negative");
        if (last > animation.duration)
            ctx.Fail("a key or event at " + Seconds(last) + " is past the duration " + Seconds(animation.duration));
    }
    return animation;
}

void ReadAnimations(const Json& map, SkeletonData& data, ReadContext& ctx) {
    Scope scope(ctx, "animations");
    RequireObject(map, ctx);
    for (auto it = map.begin(); it != map.end(); ++it) {
        Scope item(ctx, it.key());
        if (it.key().empty()) ctx.Fail("a name may not be empty");
        data.animations.push_back(ReadAnimation(it.key(), it.value(), data, ctx));
    }
}

// Files in use, by full path: a second skeleton of the same kind shares the
// first one's data. Entries lapse when the last user lets go.
std::unordered_map<std::string, std::weak_ptr<const SkeletonData>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<const SkeletonData>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonLoader::Read(const Json& document, ReadContext& ctx) {
    AllowOnly(document, {"bones", "slots", "attachments", "animations"}, ctx);
    auto data = std::make_shared<SkeletonData>();
    // Checked before indexing, as operator[] on a const document needs the key to exist. Bones are
    // the only required part.
    if (!document.contains("bones")) ctx.Fail("missing \"bones\"");
    ReadBones(document["bones"], *data, ctx);
    // The order of these calls matters, not the order of keys in the file, since each part is
    // fetched by its key.
    if (const auto it = document.find("attachments"); it != document.end()) ReadAttachments(*it, *data, ctx);
    if (const auto it = document.find("slots"); it != document.end()) ReadSlots(*it, *data, ctx);
    if (const auto it = document.find("animations"); it != document.end()) ReadAnimations(*it, *data, ctx);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonLoader::Load(AssetLibrary& assets, const std::string& assetPath) {
    const std::string file = assets.PathOf(assetPath, ".json");
    auto& cache = Cache();
    if (const auto it = cache.find(file); it != cache.end()) {
        // The lock takes shared ownership, so the data cannot vanish between the check and the
        // return. An entry whose data is gone falls through to a fresh read and is replaced below.
        if (auto alive = it->second.lock()) return alive;
    }
    const Json document = assets.ReadJson(assetPath, ".json");
    ReadContext ctx(file, assets);
    std::shared_ptr<SkeletonData> data = Read(document, ctx);
    // Set while the data is still held as non-const; from the cache on it is shared as const.
    data->assetPath = assetPath;
    // Reached only after a successful read, so a file that failed is not remembered and the next
    // Load reads it again.
    cache[file] = data;
    return data;
}

void FieldIO<SkeletonDataAsset>::Read(const Json& j, SkeletonDataAsset& out, ReadContext& ctx) {
    // Cleared first, so a null value or a failure leaves the field empty instead of keeping an
    // earlier skeleton.
    out.Set(nullptr, {});
    if (j.is_null()) return;
    const std::string path = ReadAssetPath(j, ctx);
    if (!ctx.assets().Exists(path, ".json")) ctx.Fail("missing skeleton \"" + path + "\" (" + path + ".json)");
    try {
        out.Set(SkeletonLoader::Load(ctx.assets(), path), path);
    } catch (const LoadError& e) {
        ctx.Fail("skeleton \"" + path + "\": " + e.what());
    }
}

}  // namespace eng
