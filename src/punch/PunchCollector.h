#pragma once

#include "punch/PunchMatcher.h"

class RawPunchStore;
class Transaction;

// What every collector does with one punch: match it, store its movement
// row and journal it. The journal lines of a batch go out (flushed) in
// commit(), before the movement rows are committed, so a crash between the
// two can lose no punch the terminal is then told to erase.
//
// Journal rule: a matched punch is journalled with its person and leave
// code; an unmatched punch with 0 and 0 unless a leave code is waiting; a
// leave card, and an unmatched punch while a leave code waits, write nothing.
class PunchCollector
{
public:
    PunchCollector(Database &db, RawPunchStore &store, PunchMatcher::Source source);

    // deviceNo: the device row's "NO" (files: ignored, they journal
    // FileImportDeviceNumber). punchTimeText: the text the punch time was
    // read from, journalled as it is.
    PunchMatcher::Result collect(qint64 deviceNo, qint64 card, qint64 enrolment, const QString &punchTimeText,
                                 Moment punchTime);

    // Flushes the journal, then commits the movement rows. Throws
    // JournalWriteError (and commits nothing) when the journal fails.
    void commit(Transaction &transaction);

    PunchMatcher &matcher() { return m_matcher; }
    int rowsStored() const { return m_rowsStored; }

private:
    RawPunchStore &m_store;
    PunchMatcher m_matcher;
    PunchMatcher::Source m_source;
    int m_rowsStored = 0;
};
