/*
 * Runs coroutines as sequences, each held in a heap-allocated slot until it finishes or is
 * stopped. A wait stores the handle to continue, with the earliest time and frame, in the current
 * slot and gives control back; Resume later runs the slots that are due. Stopping only marks a
 * slot, and Sweep destroys it. Start, Stop and Wake hold that sweep back while a sequence is
 * running.
 */
#include "Scheduler.h"

#include <algorithm>
#include <utility>

#include "GameObject.h"

namespace engine {

namespace {
// Run sets these around each resume; the awaiters receive no scheduler and find their slot and
// clock here.
thread_local SequenceSlot* currentSlot = nullptr;
thread_local double currentNow = 0.0;
thread_local std::uint64_t currentFrame = 0;
constexpr double kTimeTolerance = 1e-9;
// Waits and frame times are floats, so three frames of 0.1f fall a hair short of
// 0.3f. Forgive a millionth of the wait: far more than the rounding, far less than a frame.
constexpr double kWaitRounding = 1e-6;

// Hands over to `next` once the running coroutine has suspended: the scheduler resumes it. Out of
// the scheduler's reach it is resumed here; the caller's frame is not touched after that.
void GoOnWith(std::coroutine_handle<> next) {
    if (!currentSlot) {
        next.resume();
        return;
    }
    // Left for the loop in Run, so a chain of nested sequences does not deepen the stack.
    currentSlot->waiting = next;
    currentSlot->next = next;
}
}  // namespace

void Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    if (auto next = h.promise().continuation) GoOnWith(next);
}

void Sequence::await_suspend(std::coroutine_handle<> outer) noexcept {
    handle_.promise().continuation = outer;
    GoOnWith(handle_);
}

void Sequence::await_resume() {
    // An error in the inner sequence surfaces at the outer one's co_await, where it can be caught.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const noexcept {
    if (!currentSlot) return;
    currentSlot->waiting = h;
    // A wait of 0.3 begun at 10 wakes at 10.2999997, so a frame landing a hair before 10.3 still
    // counts.
    currentSlot->wakeAt = currentNow + static_cast<double>(seconds) * (1.0 - kWaitRounding);
    // Even a wait of zero seconds lasts until the next frame.
    currentSlot->notBefore = currentFrame + 1;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const noexcept {
    if (!currentSlot) return;
    currentSlot->waiting = h;
    currentSlot->wakeAt = currentNow;
    currentSlot->notBefore = currentFrame + 1;
}

SequenceSlot* Scheduler::Current() { return currentSlot; }

Scheduler::~Scheduler() {
    for (SequenceSlot* slot : slots_) {
        if (slot->root) slot->root.destroy();
        delete slot;
    }
}

void Scheduler::Run(SequenceSlot& slot, std::coroutine_handle<> h) {
    // A running sequence may start or wake another, which nests Run; the outer one's slot and
    // clock must be back before it continues.
    SequenceSlot* savedSlot = currentSlot;
    double savedNow = currentNow;
    std::uint64_t savedFrame = currentFrame;
    currentSlot = &slot;
    currentNow = now_;
    currentFrame = frame_;
    ++depth_;
    slot.running = true;
    h.resume();
    while (slot.next) std::exchange(slot.next, {}).resume();
    slot.running = false;
    --depth_;
    currentSlot = savedSlot;
    currentNow = savedNow;
    currentFrame = savedFrame;
    if (slot.root.done()) {
        auto error = slot.root.promise().error;
        // Marked before the rethrow, so a failed sequence is not resumed again and a later sweep
        // frees it.
        slot.stopped = true;
        if (error) std::rethrow_exception(error);
    }
}

SequenceId Scheduler::Start(Sequence sequence, GameObject* owner, double now, std::uint64_t frame) {
    if (!sequence.Valid()) return 0;
    auto* slot = new SequenceSlot;
    slot->id = nextId_++;
    slot->root = sequence.Release();
    slot->waiting = slot->root;
    slot->owner = owner;
    slots_.push_back(slot);
    now_ = std::max(now_, now);
    frame_ = std::max(frame_, frame);
    // The first stretch runs at once, before the caller has the id.
    Run(*slot, slot->root);
    // Read before the sweep, which deletes the slot if the sequence has already finished.
    SequenceId id = slot->id;
    if (depth_ == 0) Sweep();
    return id;
}

void Scheduler::Stop(SequenceId id) {
    for (SequenceSlot* slot : slots_)
        if (slot->id == id) slot->stopped = true;
    // A sequence may stop itself, and a frame must not be destroyed while it executes, so the slot
    // then waits for a later sweep.
    if (depth_ == 0) Sweep();
}

void Scheduler::Wake(SequenceId id, double now, std::uint64_t frame) {
    auto found = std::find_if(slots_.begin(), slots_.end(), [id](const SequenceSlot* s) { return s->id == id; });
    // A running coroutine is not suspended, and resuming it would be undefined behaviour.
    if (found == slots_.end() || (*found)->stopped || (*found)->running) return;
    now_ = std::max(now_, now);
    frame_ = std::max(frame_, frame);
    Run(**found, (*found)->waiting);
    if (depth_ == 0) Sweep();
}

void Scheduler::StopOwnedBy(const GameObject* owner) {
    for (SequenceSlot* slot : slots_)
        if (slot->owner == owner) slot->stopped = true;
    if (depth_ == 0) Sweep();
}

void Scheduler::Resume(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // Sequences started while this runs wait for the next frame.
    std::size_t count = slots_.size();
    // Indexed because a sequence started here may grow slots_ and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        SequenceSlot* slot = slots_[i];
        if (slot->stopped) continue;
        // Hiding the owner ends the sequence for good; showing it again does not continue it.
        if (slot->owner && !slot->owner->ActiveInHierarchy()) {
            slot->stopped = true;
            continue;
        }
        // Both limits must be met: a wait begun in frame 7 stays put through frame 7 even if its
        // time has come.
        if (frame < slot->notBefore || now + kTimeTolerance < slot->wakeAt) continue;
        Run(*slot, slot->waiting);
    }
    Sweep();
}

void Scheduler::Sweep() {
    auto end = std::remove_if(slots_.begin(), slots_.end(), [](SequenceSlot* slot) {
        if (!slot->stopped) return false;
        slot->root.destroy();
        delete slot;
        return true;
    });
    slots_.erase(end, slots_.end());
}

bool Scheduler::IsRunning(SequenceId id) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [id](const SequenceSlot* s) { return s->id == id && !s->stopped; });
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const SequenceSlot* s) { return !s->stopped; }));
}

bool Scheduler::HasFrameWaiters() const {
    // NextFrame sets wakeAt to the time it began, so it counts here; a timed wait counts only once
    // its time is reached.
    return std::any_of(slots_.begin(), slots_.end(),
                       [this](const SequenceSlot* s) { return !s->stopped && s->wakeAt <= now_; });
}

double Scheduler::NextWakeTime() const {
    // Negative means nothing is waiting; with wake times 5.2 and 4.8 the result is 4.8.
    double best = -1.0;
    for (const SequenceSlot* s : slots_) {
        if (s->stopped) continue;
        if (best < 0.0 || s->wakeAt < best) best = s->wakeAt;
    }
    return best;
}

}  // namespace engine
