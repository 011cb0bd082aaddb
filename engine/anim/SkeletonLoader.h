#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/scene/FieldIO.h"

namespace eng {

class AssetLibrary;

// Reads skeleton files, content/skeletons/<name>.json. The format, all
// lengths in world units (100 SVG px make one), angles in degrees
// counter-clockwise, y up, times in seconds:
//
// {
//   "bones": [                          parents before children; the first is usually the root
//     { "name": "root" },
//     { "name": "hip", "parent": "root", "x": 0, "y": 1.3,
//       "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 0.2 }
//   ],
//   "attachments": {                    pictures any slot may show
//     "torso": { "sprite": "sprites/player/parts/torso",
//                "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//                "pivot": [0.5, 0],     point of the picture (0,0 bottom-left, 1,1 top-right)
//                                       placed at (x, y) of the bone
//                "size": [0.5, 1.0] }   default: the SVG's own size
//   },
//   "slots": [                          draw order: first is furthest back
//     { "name": "torso", "bone": "hip", "attachment": "torso",  (null or absent: shows nothing)
//       "color": "#ffffff" }            or [r, g, b, a] in 0..1; multiplies the picture
//   ],
//   "animations": {
//     "walk": {
//       "duration": 0.8,                default: the time of its last key or event
//       "bones": { "hip": {
//         "rotate":    [ { "time": 0, "angle": 5, "curve": "linear" } ],   added to the setup rotation
//         "translate": [ { "time": 0, "x": 0, "y": -0.1 } ],                added to the setup position
//         "scale":     [ { "time": 0, "x": 1, "y": 1.02 } ] } },           multiplies the setup scale
//       "slots": { "torso": {
//         "color":      [ { "time": 0, "color": "#ffffff80" } ],           replaces the setup colour
//         "attachment": [ { "time": 0.4, "name": null } ] } },             null hides; always stepped
//       "events": [ { "name": "step", "time": 0.4, "int": 1, "float": 0.5, "string": "left" } ]
//     }
//   }
// }
//
// A key's "curve" eases from it to the next key: "linear" (the default),
// "stepped" (hold until the next key) or [cx1, cy1, cx2, cy2], a cubic
// bezier from (0,0) to (1,1) with cx1 and cx2 in [0, 1]. A key needs its
// "time"; its values default to no change (0 turn, 0 move, 1 scale, white).
// Keys of a timeline go strictly forward in time, events never back.
//
// Reading is strict: an unknown key, a value of the wrong type, a name of
// a bone, slot or attachment that does not exist, keys out of time order
// or past the duration, or a missing sprite file stops with one LoadError
// naming the file, where in it, and what is wrong.
class SkeletonLoader {
public:
    // Loads "skeletons/player". A file already loaded and still in use
    // somewhere is handed out again rather than read twice.
    static std::shared_ptr<const SkeletonData> Load(AssetLibrary& assets, const std::string& assetPath);
    // Reads an already parsed document; ctx names the file for messages.
    static std::shared_ptr<SkeletonData> Read(const Json& document, ReadContext& ctx);
};

// A field naming a skeleton file: "skeletons/player".
class SkeletonDataAsset {
public:
    const SkeletonData* get() const { return data_.get(); }
    const SkeletonData* operator->() const { return data_.get(); }
    explicit operator bool() const { return data_ != nullptr; }
    const std::shared_ptr<const SkeletonData>& shared() const { return data_; }
    const std::string& path() const { return path_; }
    void Set(std::shared_ptr<const SkeletonData> data, std::string path) {
        data_ = std::move(data);
        path_ = std::move(path);
    }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string path_;
};

template <>
struct FieldIO<SkeletonDataAsset> {
    static void Read(const Json& j, SkeletonDataAsset& out, ReadContext& ctx);
};

}  // namespace eng
