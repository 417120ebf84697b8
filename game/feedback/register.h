#pragma once

namespace park {

// The feedback components: looks that follow what the game does and change none of it.
void registerFeedback();

} // namespace park
