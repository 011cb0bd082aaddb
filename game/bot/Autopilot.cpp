#include "game/bot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyButtons.h"
#include "game/bot/FurnitureKind.h"
#include "game/bot/ThreatPilots.h"
#include "game/furniture/BookCase.h"
#include "game/furniture/HideCabinet.h"
#include "game/furniture/Table.h"
#include "game/furniture/VisibleConsumable.h"
#include "game/furniture/VisibleItem.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/ui/PlayBtn.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/TrapDoor.h"

namespace {

bool Holds(const Player& player, EPickable a, EPickable b) {
    const EPickable held = player.carriedItem();
    return held == a || held == b;
}

// Coins lying in the room are worth the detour.
VisibleItem* CoinsLyingIn(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        auto* item = FurnitureAs<VisibleCoin>(furniture.get());
        if (item && item->CanInteract()) return item;
    }
    return nullptr;
}

VisibleItem* KeyLyingIn(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        auto* item = FurnitureAs<VisibleItem>(furniture.get());
        if (!item || !item->avatar || !item->CanInteract()) continue;
        const EPickable kind = item->avatar->itemType;
        if (kind == EPickable::Key || kind == EPickable::Lockpick) return item;
    }
    return nullptr;
}

// The cabinet the character is in, if any.
const HideCabinet* OccupiedCabinet(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        auto* cabinet = FurnitureAs<HideCabinet>(furniture.get());
        if (cabinet && cabinet->hideTimeRemain > 0) return cabinet;
    }
    return nullptr;
}

}  // namespace

HideCabinet* Autopilot::NearestFreeCabinet(const Room& room, const Player& player) {
    HideCabinet* best = nullptr;
    float bestDistance = 0;
    for (const auto& furniture : room.furnitureItems) {
        auto* cabinet = FurnitureAs<HideCabinet>(furniture.get());
        if (!cabinet || !cabinet->CanInteract()) continue;
        const float distance = (cabinet->transform().position().xy() - player.pos).Length();
        if (!best || distance < bestDistance) best = cabinet, bestDistance = distance;
    }
    return best;
}

bool Autopilot::OutOfBreath(const Room& room) {
    const HideCabinet* cabinet = OccupiedCabinet(room);
    return cabinet && cabinet->hideTimeRemain < kBreathMargin;
}

Autopilot::Autopilot() : pilots_(MakeThreatPilots()) {}

Autopilot::~Autopilot() = default;

bool Autopilot::IsPassive(EMonster kind) const {
    for (EMonster passive : passive_) {
        if (passive == kind || passive == EMonster::None) return true;
    }
    return false;
}

// A person hides from what hunts in plain sight of them.
bool Autopilot::SeesDanger(const Room& room) const {
    for (const auto& monster : room.allMonsters) {
        if (!monster || IsPassive(monster->monsterType) || !monster->gameObject().activeInHierarchy()) continue;
        if (std::any_of(pilots_.begin(), pilots_.end(), [&](const auto& p) { return p->Faces(monster->monsterType); }))
            continue;
        const eng::GameObject* picture = monster->gfx();
        if (!picture || picture->activeInHierarchy()) return true;
    }
    return false;
}

// The nearest table or bookcase not yet searched in this room. A table is
// searched once all its drawers have been opened; a bookcase offers itself
// only while it has something in it.
Furniture* Autopilot::NextPlaceToSearch(const Room& room, const Player& player) {
    Furniture* best = nullptr;
    float bestDistance = 0;
    for (const auto& furniture : room.furnitureItems) {
        Furniture* piece = furniture.get();
        auto* table = FurnitureAs<Table>(piece);
        auto* bookCase = FurnitureAs<BookCase>(piece);
        if (!table && !bookCase) continue;
        if (std::find(searched_.begin(), searched_.end(), piece) != searched_.end()) continue;
        if ((table && table->interacted()) || !piece->CanInteract()) {
            searched_.emplace_back(piece);
            continue;
        }
        const float distance = (piece->transform().position().xy() - player.pos).Length();
        if (!best || distance < bestDistance) best = piece, bestDistance = distance;
    }
    return best;
}

TrapDoor* Autopilot::UnexploredTrapDoor(const Room& room) const {
    for (const auto& furniture : room.furnitureItems) {
        auto* trapDoor = FurnitureAs<TrapDoor>(furniture.get());
        if (!trapDoor) continue;
        if (std::find(explored_.begin(), explored_.end(), trapDoor) == explored_.end()) return trapDoor;
    }
    return nullptr;
}

const std::vector<HeardThreat>& Autopilot::Heard(const ThreatSoundTable& table) {
    if (heardAt_ == frame_ && heardFrom_ == &table) return heard_;
    heard_.reserve(16);
    ThreatHearing::Listen(table, heard_);
    heardAt_ = frame_;
    heardFrom_ = &table;
    return heard_;
}

void Autopilot::Steer(eng::Vec2 direction) {
    if (eng::InputSystem* input = eng::InputSystem::CurrentOrNull())
        input->stick().SetScripted(direction.x == 0 && direction.y == 0 ? std::nullopt
                                                                        : std::optional<eng::Vec2>(direction));
}

void Autopilot::PressOnce(const char* button) {
    // A person taps, waits to see what happened, and taps again if needed.
    if (frame_ - lastPress_ < 30) return;
    if (eng::KeyButtons::Press(button)) lastPress_ = frame_;
}

bool Autopilot::PromptOpenFor(const GamePlay& gamePlay, const void* piece) const {
    const NotifiItemManager* prompt = gamePlay.notifiItemManager.get();
    if (!prompt || prompt->currentNotifiItem.get() != piece) return false;
    // Using and climbing in are offered by different buttons on the same key.
    for (const auto& button : {prompt->interactBtn, prompt->jumpInBtn}) {
        if (button && button->activeInHierarchy()) return true;
    }
    return false;
}

// Walks towards a point of the floor; once there, keeps pushing the given way.
void Autopilot::WalkTo(const Player& player, const Room& room, eng::Vec2 target, eng::Vec2 pushWhenThere) {
    const eng::Vec2 limits = room.limitX(target.y);
    target.x = eng::Clamp(target.x, limits.x + 0.2f, limits.y - 0.2f);
    const eng::Vec2 d = target - player.pos;
    // Once level with the point, having gone past it along the push counts
    // as there: the push carries on into the doorway.
    const float along = d.Dot(pushWhenThere);
    const eng::Vec2 across = d - pushWhenThere * along;
    const bool level = std::fabs(across.x) < 0.25f && std::fabs(across.y) < 0.12f;
    if (level && (along < 0 || (std::fabs(d.x) < 0.25f && std::fabs(d.y) < 0.12f))) {
        Steer(pushWhenThere);
        return;
    }
    // Crossing the floor is slower than walking along it: weigh depth more.
    eng::Vec2 direction{d.x, d.y * 3};
    // A trap door is taken by walking up or down across it: near one that is
    // not where it is going, the bot only walks sideways.
    for (const auto& furniture : room.furnitureItems) {
        auto* trapDoor = FurnitureAs<TrapDoor>(furniture.get());
        if (!trapDoor || trapDoor->frontPos() == target) continue;
        const eng::Vec2 near = player.pos - trapDoor->transform().position().xy();
        if (std::fabs(near.x) < kTrapDoorClearance.x && std::fabs(near.y) < kTrapDoorClearance.y)
            direction = {d.x < 0 ? -1.0f : 1.0f, 0};
    }
    Steer(direction / direction.Length());
}

// Walks up to a piece until its prompt opens, then presses it.
void Autopilot::TakeWhenOffered(const GamePlay& gamePlay, const Player& player, const Room& room,
                                const Furniture& piece) {
    if (PromptOpenFor(gamePlay, &piece)) {
        Steer({0, 0});
        PressOnce("interact");
        return;
    }
    WalkTo(player, room, piece.transform().position().xy(), {0, 0});
}

void Autopilot::Run(eng::Runtime&) {
    ++frame_;
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay || !gamePlay->player || !gamePlay->currentRoom) return;  // still loading
    Player& player = *gamePlay->player;
    const Room& room = *gamePlay->currentRoom;

    if (gamePlay->endGameUI && gamePlay->endGameUI->activeInHierarchy()) {
        finished_ = true;
        Steer({0, 0});
        return;
    }
    // The death screen is met as a player would: revive while offered, else play again.
    if (screens_.Run(frame_)) return Steer({0, 0});
    if (!passive_.empty() && player.dead()) return Steer({0, 0});
    if (gamePlay->playBtn && gamePlay->playBtn->gameObject().activeInHierarchy()) {
        Steer({0, 0});
        PressOnce("play");
        return;
    }
    if (player.dead() || player.goingThroughDoor || player.inputFrozen()) {
        Steer({0, 0});
        return;
    }
    for (const auto& pilot : pilots_) {
        if (pilot->Act(*this, *gamePlay, player, room)) return;
    }

    if (player.hidden) {
        // Out while there is still breath, or once the danger has gone.
        Steer(OutOfBreath(room) || !SeesDanger(room) ? eng::Vec2{0, -1} : eng::Vec2{0, 0});
        return;
    }
    if (SeesDanger(room) && player.LungHealthy()) {
        if (HideCabinet* cabinet = NearestFreeCabinet(room, player)) {
            TakeWhenOffered(*gamePlay, player, room, *cabinet);
            return;
        }
    }

    // A trap room leads back the way it came, once the coins in sight are taken.
    if (room.isTrapRoom()) {
        if (VisibleItem* coins = CoinsLyingIn(room)) {
            TakeWhenOffered(*gamePlay, player, room, *coins);
            return;
        }
        if (exploring_) explored_.push_back(exploring_);
        exploring_ = nullptr;
        if (eng::Transform* front = room.leftDoorFrontAnchor()) WalkTo(player, room, front->position().xy(), {-1, 0});
        return;
    }
    if (VisibleItem* coins = CoinsLyingIn(room)) {
        TakeWhenOffered(*gamePlay, player, room, *coins);
        return;
    }
    if (TrapDoor* trapDoor = UnexploredTrapDoor(room)) {
        // Curious, but not for ever: a door that stays shut is given up.
        if (exploring_ != trapDoor) exploring_ = trapDoor, exploringSince_ = frame_;
        if (frame_ - exploringSince_ > kGiveUpFrames) {
            explored_.push_back(exploring_);
        } else {
            // In from its front point, towards its behind point.
            const eng::Vec2 in = trapDoor->behindPos() - trapDoor->frontPos();
            WalkTo(player, room, trapDoor->frontPos(), in / std::max(in.Length(), 1e-3f));
            return;
        }
    }
    if (puzzles_.Act(*this, *gamePlay, player, room)) return;
    Door* door = room.exitDoor.get();
    if (!door) return;
    const eng::Vec2 doorPos = door->transform().position().xy();
    if (door->locked && door->isWoodDoor && !Holds(player, EPickable::Key, EPickable::Lockpick)) {
        if (VisibleItem* key = KeyLyingIn(room)) {
            TakeWhenOffered(*gamePlay, player, room, *key);
        } else if (Furniture* piece = NextPlaceToSearch(room, player)) {
            TakeWhenOffered(*gamePlay, player, room, *piece);
        } else {
            Steer({0, 0});  // nowhere left to look
        }
        return;
    }
    if (door->locked) {
        if (PromptOpenFor(*gamePlay, door)) {
            Steer({0, 0});
            PressOnce("interact");
            return;
        }
        WalkTo(player, room, {doorPos.x - 1.2f, doorPos.y}, {1, 0});
        return;
    }
    WalkTo(player, room, doorPos, {1, 0});
}
