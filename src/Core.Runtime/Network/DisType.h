#pragma once

#include "Engine/Base/EnumInfo.h"

/// Why a connection ended.
enum class DisType {
    Initiative,    ///< A script asked for it, or the application is quitting.
    ConnTimeout,   ///< Only ever simulated by a script.
    ConnException, ///< The connect failed.
    Exception,     ///< Reading failed, or a write broke off within a frame.
    RecvError,     ///< The server closed the connection.
};
ENUM_NAMES(DisType, Initiative, ConnTimeout, ConnException, Exception, RecvError);
