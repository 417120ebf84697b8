#pragma once

#include <map>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

// Input told in code, for the test harness and headless runs: each call queues one event, which
// the Input module reads at the start of the next frame.
class ScriptedInput final : public InputSource {
public:
    void fingerDown(int fingerId, vec2 position);
    void fingerMove(int fingerId, vec2 position);
    void fingerUp(int fingerId, vec2 position);
    // Lifted or cancelled where the finger last was.
    void fingerUp(int fingerId);
    void fingerCancel(int fingerId);
    void backDown();
    void backUp();
    void push(const InputEvent& event);

    void poll(std::vector<InputEvent>& out) override;
    std::size_t pending() const { return queue_.size(); }

private:
    vec2 lastPosition(int fingerId) const;

    std::vector<InputEvent> queue_;
    std::map<int, vec2> last_;
};

} // namespace engine
