#pragma once
#include <string>
#include <vector>

#include "engine/scene/ReadContext.h"

namespace eng {

// What the particles' curves over a life share: keys at life fractions t in
// 0..1, rising, read from data and looked up the same way.

// The value at t of the keys' `member`: `mix(a, b, s)` between the two keys
// around t, flat past the ends, `whenEmpty` without keys. Two keys at the
// same t make a step: the later one holds from there.
template <class K, class V, class Mix>
V SampleLifeKeys(const std::vector<K>& keys, float t, V K::*member, const V& whenEmpty, Mix mix) {
    if (keys.empty()) return whenEmpty;
    if (t <= keys.front().t) return keys.front().*member;
    for (size_t i = 1; i < keys.size(); ++i) {
        const K& b = keys[i];
        if (t > b.t) continue;
        const K& a = keys[i - 1];
        const float span = b.t - a.t;
        return span > 0 ? mix(a.*member, b.*member, (t - a.t) / span) : b.*member;
    }
    return keys.back().*member;
}

// Checks keys read from data: at most maxKeys, t within 0..1 and rising.
template <class K>
void CheckLifeKeys(const std::vector<K>& keys, size_t maxKeys, ReadContext& ctx) {
    if (keys.size() > maxKeys) ctx.Fail("at most " + std::to_string(maxKeys) + " keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string which = "key " + std::to_string(i) + ": ";
        if (keys[i].t < 0 || keys[i].t > 1) ctx.Fail(which + "t must be within 0..1");
        if (i > 0 && keys[i].t < keys[i - 1].t) ctx.Fail(which + "t comes before the previous key's");
    }
}

}  // namespace eng
