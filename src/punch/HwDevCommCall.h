#pragma once

#include "punch/FaceTerminalCall.h"
#include "punch/face/HwDevComm.h"

// The face library call over the network (HwDevComm).
class HwDevCommCall : public FaceTerminalCall
{
public:
    QString execute(const QString &description, const QString &command) override
    {
        return m_comm.execute(description, command);
    }
    void setStopCheck(std::function<bool()> stop) override { m_comm.setStopCheck(std::move(stop)); }

private:
    HwDevComm m_comm;
};
