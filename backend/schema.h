#pragma once

namespace backend {

class Database;

// Creates every table and index that is missing; existing data is kept.
void create_schema(Database& db);

}  // namespace backend
