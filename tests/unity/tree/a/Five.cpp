namespace game::a {
namespace {
void save() {}
} // namespace
void five() { save(); }
} // namespace game::a
