#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "Sequence.h"

namespace engine {

class GameObject;

using SequenceId = std::uint64_t;

// One running sequence: its outermost coroutine, the innermost coroutine that
// is waiting right now, and when it may go on.
struct SequenceSlot {
    SequenceId id = 0;
    Sequence::Handle root;
    std::coroutine_handle<> waiting;
    // The coroutine to go on with at once, in this frame: the sequence just awaited, or the one
    // whose awaited sequence just ended. The scheduler hands over to it, so that a chain of
    // sequences runs without growing the stack (and without needing tail calls).
    std::coroutine_handle<> next;
    GameObject* owner = nullptr;
    double wakeAt = 0.0;          // game time at which a WaitSeconds ends
    std::uint64_t notBefore = 0;  // the first frame on which it may resume
    bool stopped = false;
    bool running = false;  // its coroutine is on the stack now
};

// Runs timed sequences. A sequence resumes at most once per frame, and never in
// the frame in which it started or last waited.
class Scheduler {
public:
    ~Scheduler();

    SequenceId Start(Sequence sequence, GameObject* owner, double now, std::uint64_t frame);
    void Stop(SequenceId id);
    void StopOwnedBy(const GameObject* owner);
    // Ends the wait of a sequence at once: it goes on in this frame until it waits again or ends.
    // A sequence that is running now, or has ended, is left alone.
    void Wake(SequenceId id, double now, std::uint64_t frame);
    // Resumes every sequence whose wait is over at time `now` in frame `frame`.
    void Resume(double now, std::uint64_t frame);
    bool IsRunning(SequenceId id) const;
    std::size_t RunningCount() const;
    // True when some sequence will resume on the next frame whatever the time.
    bool HasFrameWaiters() const;
    // The earliest time at which a WaitSeconds ends, or a negative number if none waits.
    double NextWakeTime() const;

    // Used by the awaiters: the slot whose coroutine is running now.
    static SequenceSlot* Current();

private:
    void Run(SequenceSlot& slot, std::coroutine_handle<> h);
    void Sweep();

    std::vector<SequenceSlot*> slots_;
    SequenceId nextId_ = 1;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
    int depth_ = 0;
};

}  // namespace engine
