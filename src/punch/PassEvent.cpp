#include "punch/PassEvent.h"

#include "punch/PassStatus.h"

bool PassEvent::isCardPass() const
{
    return enrolment == CardPassEnrolment;
}
