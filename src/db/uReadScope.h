#pragma once

#include "db/uDB_FB.h"
#include "db/uDatabase.h"

#include <optional>

// Several reads in one transaction: a scope of their own when the
// connection has none, else they join the scope running. On a database
// with forced writes every transaction of its own costs synchronous writes
// of the header and inventory pages, which a page of reads (the settings at
// start, the home page) need not pay once per statement.
class TReadScope
{
public:
    explicit TReadScope(TDatabase* db = nullptr)
    {
        TDatabase* d = db ? db : DefaultDatabase();
        if (d && d->Connected() && !d->Scope())
            m_scope.emplace(d);
    }
    // Ends a scope of its own (a failure at its end raises here).
    void Commit()
    {
        if (m_scope)
            m_scope->Commit();
    }

private:
    std::optional<TTransactionScope> m_scope;
};
