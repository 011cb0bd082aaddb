#pragma once
#include "engine/audio/ClipAsset.h"

struct GameData;

// Plays one of the shared tuning asset's clips, flat, through the sound
// manager; does nothing while either is missing.
void PlayGameClip(const eng::ClipAsset GameData::*clip, float volume);
