/*
 * Closes the privacy panel by deactivating the object this component sits on.
 */
#include "game/shell/PrivacyPolicy.h"

#include "engine/core/SceneObject.h"

namespace park {

void PrivacyPolicy::OnDisablePolicy() {
    object().setActive(false);
}

} // namespace park
