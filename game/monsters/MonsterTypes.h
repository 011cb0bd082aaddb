#pragma once

// Registers the monster framework and every kind: one line per kind.
void RegisterMonsterTypes();
