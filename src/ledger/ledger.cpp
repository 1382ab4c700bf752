#include "ledger/ledger.h"

namespace orv {

void Ledger::clearTables() {
    for (Article& article : articles) article.fill(std::string());
    for (Account& account : accounts) account.fill(std::string());
}

}  // namespace orv
