/*
 * Turns a libzip error, given as an error object or a bare code, into an exception with a readable
 * message.
 */
#pragma once

#include <zip.h>

#include <stdexcept>
#include <string_view>

inline namespace Engine {

/// A failure of the zip library, as "subject: reason".
class ZipError : public std::runtime_error {
public:
    ZipError(std::string_view subject, zip_error_t* error)
        : runtime_error(std::string(subject) + ": " + zip_error_strerror(error)) {}

    // The temporary status lives until the delegated constructor has copied its text, and is then
    // released.
    ZipError(std::string_view subject, int code) : ZipError(subject, Status(code).Get()) {}

private:
    class Status {
    public:
        explicit Status(int code) { zip_error_init_with_code(&error, code); }
        ~Status() { zip_error_fini(&error); }
        zip_error_t* Get() { return &error; }

    private:
        zip_error_t error;
    };
};

} // namespace Engine
