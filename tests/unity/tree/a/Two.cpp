namespace game::a {
// "helper() {" in a comment or a string is no declaration.
static int helper() { return 2; }
int two() { return helper(); }
} // namespace game::a
