#pragma once

// Registration of the furniture kinds, one call per family, each in its own file.
void RegisterSearchFurniture();  // tables, drawers, bookcases
void RegisterRoomProps();        // windows, fireplaces, vases, the bonfire, eyes on the wall
void RegisterPuzzles();          // lock slots, levers, the TV, the music player
