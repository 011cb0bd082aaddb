#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipAsset.h"

struct GameData;

// Plays one of the shared tuning asset's clips, flat, through the sound
// manager; does nothing while either is missing.
void PlayGameClip(const eng::ClipAsset GameData::*clip, float volume);

// Whether a pooled source taken for a loop still plays that loop: it may have
// been stopped and handed to another sound since.
bool StillPlays(const eng::AudioSource* source, const eng::ClipAsset GameData::*clip);
