#pragma once

namespace engine {

class Stage;

/// What a frame loop drives, be it the window's or a test's: the loop hands pointer events to the
/// stage, calls `step` once per `kStep` of time, and renders the stage.
class Program {
public:
    virtual ~Program() = default;

    virtual Stage& stage() = 0;
    virtual void step() = 0;
    /// No steps are made between these two.
    virtual void handle_deactivate() = 0;
    virtual void handle_activate() = 0;
};

}  // namespace engine
