namespace game::a {
namespace {
int helper() { return 1; }
} // namespace
int one() { return helper(); }
} // namespace game::a
