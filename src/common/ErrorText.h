#pragma once

#include <QString>

#include <exception>

// The one way an exception becomes the text the user reads: our own errors
// carry their Turkish message, anything else is named as unexpected.
namespace ErrorText {

QString of(const std::exception_ptr &error);

} // namespace ErrorText
