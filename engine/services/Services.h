#pragma once

namespace eng {

class Executor;

// Where the outside services find the executor their slow work runs on.
// The app sets it for the life of the main loop (and pumps it once a
// frame); tests set their own. None: services do their work inline.
class Services {
public:
    static Executor* executor();
    static void SetExecutor(Executor* executor);
};

}  // namespace eng
