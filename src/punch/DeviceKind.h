#pragma once

#include <QString>

// The terminal family of a device row, from its "MODEL".
enum class DeviceKind { Unknown = 0, Standart = 1, FaceID = 2, Visio = 3 };

// "FaceID" only as the whole value; "Visio" and "Standart" anywhere inside.
inline DeviceKind deviceKindOf(const QString &model)
{
    if (model == QLatin1String("FaceID"))
        return DeviceKind::FaceID;
    if (model.contains(QLatin1String("Visio")))
        return DeviceKind::Visio;
    if (model.contains(QLatin1String("Standart")))
        return DeviceKind::Standart;
    return DeviceKind::Unknown;
}
