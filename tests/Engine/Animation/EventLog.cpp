/*
 * Registers the handler under the name that animation events give.
 */
#include "Engine/Animation/EventLog.h"

namespace Testing {

DEFINE_TYPE(EventLog) {
    table.Method<&EventLog::Note>("Note");
}

} // namespace Testing
