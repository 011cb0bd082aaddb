/*
 * Drops a vase once. The first trigger contact starts a jump of the picture to target, and its end
 * calls Landed, which plays the breakage, hides the picture and scares the character.
 */
#include "game/furniture/LoHoa.h"

#include "engine/scene/GameObject.h"
#include "game/audio/GameSounds.h"
#include "game/core/GameCore.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void LoHoa::OnTriggerEnter(eng::Collider&) {
    if (triggered) return;
    triggered = true;
    // The trigger is already spent here, so a vase lacking either one does not fall.
    if (!graphics || !target) return;
    // The vase may be gone before the jump ends, so the callback tests a Ref first.
    eng::Ref<LoHoa> self(this);
    GameCore::JumpTo(
        *graphics, target->position().xy(),
        [self] {
            if (self) self->Landed();
        },
        1.25f, 0, 180, true);
}

void LoHoa::Landed() {
    broken_ = true;
    PlayGameClip(&GameData::loHoaVo, 0.8f);
    if (graphics) {
        // Detached for the fall: it goes with the room from now on.
        Room* room = currentRoom() ? currentRoom() : gameObject().GetComponentInParent<Room>();
        graphics->SetParent(room ? &room->transform() : &transform(), true);
        graphics->localRotation = 0;
        graphics->gameObject().SetActive(false);
    }
    if (breakPS) breakPS->Play();
    GamePlay* gamePlay = GamePlay::instance();
    Player* who = player() ? player() : (gamePlay ? gamePlay->player.get() : nullptr);
    if (who) who->GetScared(eng::SignOrOne(transform().position().x - who->pos.x), 0, false);
}
