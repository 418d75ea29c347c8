#include "punch/PassDecision.h"

qint64 PassDecision::loggedPersonNumber() const
{
    if (status == PassStatus::UnknownPerson)
        return event.enrolment;
    if (status == PassStatus::UnknownCard)
        return CardPassEnrolment;
    return person;
}
