/*
 * Turns the sources playing now into a list of known warning sounds with loudness and side, which
 * Caption can then put into words. Results point into the table passed to Listen, so it must stay
 * alive and unchanged while they are used.
 */
#include "game/audio/ThreatHearing.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

void ThreatHearing::Listen(const ThreatSoundTable& table, std::vector<HeardThreat>& out) {
    out.clear();
    const eng::AudioListener* listener = eng::AudioListener::main();
    const eng::Vec2 ear = listener ? listener->transform().position().xy() : eng::Vec2{};
    for (const eng::AudioSource* source : eng::AudioSource::Enabled()) {
        if (!source->isPlaying() || !source->clip) continue;
        for (const ThreatSound& sound : table.sounds) {
            if (!(source->clip == sound.clip)) continue;
            HeardThreat heard;
            heard.sound = &sound;
            heard.position = source->transform().position().xy();
            heard.loudness = source->volume;
            if (source->spatialBlend > 0) {
                // Without a listener there is no distance to measure, so positional sounds are
                // left out while flat ones still count.
                if (!listener) break;
                const float distance = (heard.position - ear).Length();
                const float range = std::max(source->maxDistance, 1e-3f);
                // Falls off linearly: volume 0.5 at distance 4 with range 10 gives 0.5 * 0.6 =
                // 0.3, and beyond the range 0.
                heard.loudness *= std::clamp(1 - distance / range, 0.0f, 1.0f);
                const float aside = heard.position.x - ear.x;
                if (std::fabs(aside) > table.sideDistance) heard.side = aside < 0 ? -1 : 1;
            }
            if (heard.loudness > 0) out.push_back(heard);
            // The first table row with a matching clip wins, so a source is reported at most once.
            break;
        }
    }
    std::sort(out.begin(), out.end(),
              [](const HeardThreat& a, const HeardThreat& b) { return a.loudness > b.loudness; });
}

void ThreatHearing::Caption(const HeardThreat& heard, std::string& out) {
    out.clear();
    if (!heard.sound) return;
    out += '[';
    out += heard.sound->caption;
    if (heard.side < 0) out += ", from the left";
    if (heard.side > 0) out += ", from the right";
    out += ']';
}
