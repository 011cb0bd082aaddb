/*
 * Plays a clip once, placed in the world or flat, and may startle the player; whichever body comes
 * first spends the trigger, as the collider is not looked at.
 */
#include "game/world/SoundTrigger.h"

#include "game/audio/SoundManager.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

void SoundTrigger::OnTriggerEnter(eng::Collider&) {
    if (triggered) return;
    triggered = true;
    if (SoundManager* sound = SoundManager::instance()) {
        if (is3d) {
            // Without a soundPos the sound comes from the trigger's own position.
            const eng::Vec2 at = soundPos ? soundPos->position().xy() : transform().position().xy();
            sound->PlaySfxAPosition(clip, at, 1, false, 50, 0);
        } else {
            sound->PlaySfx(clip, 0, 0.8f, false);
        }
    }
    GamePlay* gamePlay = GamePlay::instance();
    if (getScared && gamePlay && gamePlay->player)
        gamePlay->player->GetScared(gamePlay->player->lookDir.x, 0.05f, false);
}
