#include "game/bot/SpiderPilot.h"
#include "game/bot/FurnitureKind.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/time/Time.h"
#include "game/bot/Autopilot.h"
#include "game/furniture/Table.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {

// The attack clip a spider shows, and how far into it: its crouch starts each leap.
const eng::TrackEntry* AttackClip(const Monster& spider) {
    const eng::GameObject* picture = spider.gfx();
    auto* skeleton = picture ? picture->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!skeleton) return nullptr;
    const eng::TrackEntry* clip = skeleton->state().current();
    if (!clip || clip->animationName() != spider.data().attackAnim) return nullptr;
    return clip;
}

}  // namespace

float SpiderPilot::Clearance(eng::Vec2 at, eng::Vec2 target) {
    const eng::Vec2 d = at - target;
    return std::max(std::fabs(d.x) / kBiteReach.x, std::fabs(d.y) / kBiteReach.y) - 1;
}

float SpiderPilot::Crowding(eng::Vec2 at, const std::vector<eng::Vec2>& crawlers) {
    float worst = 0;
    for (const eng::Vec2 crawler : crawlers) {
        // It comes on meanwhile, straight at the character.
        eng::Vec2 to = at - crawler;
        const float length = to.Length();
        const eng::Vec2 there = length > kCrawl ? crawler + to * (kCrawl / length) : at;
        eng::Vec2 d = at - there;
        d.y *= kReachDepth;
        worst = std::min(worst, d.Length() / kKeepAway - 1);
    }
    return worst;
}

eng::Vec2 SpiderPilot::WayOut(eng::Vec2 at, const std::vector<Leap>& leaps, const std::vector<eng::Vec2>& crawlers,
                              eng::Vec2 x, eng::Vec2 y, eng::Vec2 goal, eng::Vec2 previous) {
    constexpr int kWays = 16;
    eng::Vec2 best = previous;
    float bestScore = -1e9f;
    for (int i = 0; i < kWays; ++i) {
        const float angle = float(i) * 2 * eng::kPi / float(kWays);
        const eng::Vec2 way{std::cos(angle), std::sin(angle)};
        float score = 1e9f;
        for (const Leap& leap : leaps) {
            eng::Vec2 end = at + eng::Vec2{way.x * kRunSpeed, way.y * kCrossSpeed} * leap.landsIn;
            end.x = eng::Clamp(end.x, x.x, x.y);
            end.y = eng::Clamp(end.y, y.x, y.y);
            score = std::min(score, Clearance(end, leap.target));
        }
        eng::Vec2 later = at + eng::Vec2{way.x * kRunSpeed, way.y * kCrossSpeed} * kLookAhead;
        later.x = eng::Clamp(later.x, x.x, x.y);
        later.y = eng::Clamp(later.y, y.x, y.y);
        // Beyond clear is as good as any; out of the others' reach, towards where it is going, the way it runs.
        score =
            std::min(score, 1.0f) + Crowding(later, crawlers) + kGoalPull * way.Dot(goal) + 0.05f * way.Dot(previous);
        if (score > bestScore) bestScore = score, best = way;
    }
    return best;
}

void SpiderPilot::Remember(const Player& player, int64_t frame) {
    steps_[size_t(frame) % kHistory] = {player.pos, player.velocity};
}

SpiderPilot::Step SpiderPilot::StepsBack(int64_t frame, int64_t back) const {
    back = std::clamp<int64_t>(back, 0, std::min<int64_t>(int64_t(kHistory) - 1, frame));
    return steps_[size_t(frame - back) % kHistory];
}

bool SpiderPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    const int64_t frame = bot.frame();
    Remember(player, frame);
    if (bot.IsPassive(EMonster::Spider) || room.isTrapRoom() || player.hidden) {
        seen_.clear();
        return false;
    }
    NoteWhereTheyCameOut(room);
    const float dt = std::max(eng::Time::Current().deltaTime(), 1e-4f);
    // Every crouch seen, as the leap it starts: aimed where the character was heading when it began.
    std::vector<Seen>& now = seenNow_;
    std::vector<Leap>& leaps = leaps_;
    now.clear();
    leaps.clear();
    for (const auto& ref : room.allMonsters) {
        const Monster* spider = ref.get();
        if (!spider || spider->monsterType != EMonster::Spider || !spider->gameObject().activeInHierarchy()) continue;
        if (std::strcmp(spider->stateName(), "AttackState_Spider") != 0) continue;
        const eng::TrackEntry* clip = AttackClip(*spider);
        if (!clip) continue;
        Seen seen{spider, clip->trackTime(), {}, 0};
        bool known = false;
        for (const Seen& before : seen_) {
            if (before.spider != spider || before.crouchTime > seen.crouchTime) continue;
            seen.targets = before.targets, seen.landsAt = before.landsAt, known = true;
        }
        if (!known) {
            // The crouch began a frame or two either side of what the clip shows: each is a spot it may land on.
            const int64_t back = int64_t(std::lround(clip->trackTime() / dt));
            for (size_t i = 0; i < seen.targets.size(); ++i) {
                const Step then = StepsBack(frame, back + int64_t(i) - 1);
                seen.targets[i] = then.pos + then.velocity * kLead;
            }
            seen.landsAt = frame - back + int64_t(std::lround(kLeapOver / dt));
        }
        now.push_back(seen);
        if (seen.landsAt < frame) continue;
        for (const eng::Vec2 target : seen.targets) {
            if (Clearance(player.pos, target) < kWorthDodging)
                leaps.push_back({target, float(seen.landsAt - frame) * dt});
        }
    }
    seen_.swap(now);
    // The others, crawling: kept out of pounce reach where the way allows.
    std::vector<eng::Vec2>& crawlers = crawlers_;
    crawlers.clear();
    for (const auto& ref : room.allMonsters) {
        const Monster* spider = ref.get();
        if (spider && spider->monsterType == EMonster::Spider && spider->gameObject().activeInHierarchy() &&
            std::strcmp(spider->stateName(), "ChaseState_Spider") == 0)
            crawlers.push_back(spider->position());
    }
    // Crawling ones are kept off only on the way to a table: with the key, the door is the way out.
    if (leaps.empty() && (!Searching(player, room) || Crowding(player.pos, crawlers) >= 0))
        return SearchElsewhere(bot, gamePlay, player, room);

    const GameData& data = gamePlay.data();
    const float roomY = room.transform().position().y;
    const eng::Vec2 ends = room.limitX(player.pos.y);
    way_ = WayOut(player.pos, leaps, crawlers, {ends.x + kEndMargin, ends.y - kEndMargin},
                  {roomY + data.romRangeY.x + kEdgeMargin, roomY + data.romRangeY.y - kEdgeMargin},
                  Heading(player, room), way_);
    bot.Steer(way_);
    // A drawer within reach is opened on the way past while the key is still to find, and the key
    // is put in the door the same way.
    const bool searching = Searching(player, room);
    for (const auto& furniture : room.furnitureItems) {
        const auto* table = FurnitureAs<Table>(furniture.get());
        if (searching && table && bot.PromptOpenFor(gamePlay, table)) bot.PressOnce("interact");
    }
    const Door* door = room.exitDoor.get();
    if (!searching && door && door->locked && bot.PromptOpenFor(gamePlay, door)) bot.PressOnce("interact");
    return true;
}

bool SpiderPilot::Searching(const Player& player, const Room& room) {
    const Door* door = room.exitDoor.get();
    return door && door->locked && door->isWoodDoor && player.carriedItem() != EPickable::Key &&
           player.carriedItem() != EPickable::Lockpick;
}

const Table* SpiderPilot::NextTable(const Player& player, const Room& room) const {
    const Table* best = nullptr;
    float bestDistance = 0;
    for (const auto& furniture : room.furnitureItems) {
        auto* table = FurnitureAs<Table>(furniture.get());
        if (!table || !table->CanInteract() || std::find(emptied_.begin(), emptied_.end(), table) != emptied_.end())
            continue;
        const float distance = (table->transform().position().xy() - player.pos).Length();
        if (!best || distance < bestDistance) best = table, bestDistance = distance;
    }
    return best;
}

eng::Vec2 SpiderPilot::Heading(const Player& player, const Room& room) const {
    const Table* table = Searching(player, room) ? NextTable(player, room) : nullptr;
    eng::Vec2 goal;
    if (table) {
        goal = table->transform().position().xy();
    } else if (room.exitDoor) {
        // Short of a locked door, where the key is used; into an open one.
        goal = room.exitDoor->transform().position().xy() - eng::Vec2{room.exitDoor->locked ? kBeforeDoor : 0, 0};
    } else {
        return {};
    }
    // Depth counts less: the floor is crossed only as far as needed.
    const eng::Vec2 d{goal.x - player.pos.x, (goal.y - player.pos.y) * 0.5f};
    return d.Length() > 0.1f ? d / d.Length() : eng::Vec2{};
}

bool SpiderPilot::SearchElsewhere(Autopilot& bot, GamePlay& gamePlay, const Player& player, const Room& room) const {
    if (!Searching(player, room)) return false;
    bool spidersOut = false;
    for (const auto& ref : room.allMonsters) {
        const Monster* spider = ref.get();
        spidersOut |= spider && spider->monsterType == EMonster::Spider && spider->gameObject().activeInHierarchy();
    }
    if (!spidersOut) return false;
    const Table* best = NextTable(player, room);
    if (!best) return false;
    bot.TakeWhenOffered(gamePlay, player, room, *best);
    return true;
}

void SpiderPilot::NoteWhereTheyCameOut(const Room& room) {
    if (&room != room_) emptied_.clear(), room_ = &room;
    for (const auto& ref : room.allMonsters) {
        const Monster* spider = ref.get();
        if (!spider || spider->monsterType != EMonster::Spider || !spider->gameObject().activeInHierarchy()) continue;
        // Still where it came out, waiting to run: the drawer it left is the nearest table's.
        if (std::strcmp(spider->stateName(), "AttackState_Spider") == 0 ||
            std::strcmp(spider->stateName(), "ChaseState_Spider") == 0)
            continue;
        const Table* nearest = nullptr;
        float nearestDistance = 0;
        for (const auto& furniture : room.furnitureItems) {
            const auto* table = FurnitureAs<Table>(furniture.get());
            if (!table) continue;
            const float distance = std::fabs(table->transform().position().x - spider->position().x);
            if (!nearest || distance < nearestDistance) nearest = table, nearestDistance = distance;
        }
        if (nearest && std::find(emptied_.begin(), emptied_.end(), nearest) == emptied_.end())
            emptied_.push_back(nearest);
    }
}
