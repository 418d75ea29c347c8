#pragma once

#include <QString>

#include <functional>

// The face terminal library call as the FaceID log operations use it: a
// device description and a command in, the terminal's answer text out.
class FaceTerminalCall
{
public:
    virtual ~FaceTerminalCall() = default;
    virtual QString execute(const QString &description, const QString &command) = 0;
    // A wait for the terminal that a window can give up (Escape); empty: none.
    virtual void setStopCheck(std::function<bool()>) {}
};
