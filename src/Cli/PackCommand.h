#pragma once

#include <string>

/// `brackenfell pack`: turns a project into a package.
struct PackCommand {
    /// Throws the reason when it fails, and then leaves an earlier package as it was. Files in the
    /// package's folder that are no part of a package are never touched.
    void Execute() const;

    std::string project;
    std::string package;
};
