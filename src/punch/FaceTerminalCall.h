#pragma once

#include <QString>

// The face terminal library call as the FaceID log operations use it: a
// device description and a command in, the terminal's answer text out.
class FaceTerminalCall
{
public:
    virtual ~FaceTerminalCall() = default;
    virtual QString execute(const QString &description, const QString &command) = 0;
};
