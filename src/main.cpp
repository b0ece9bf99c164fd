// Placeholder until the Qt rendering exists.
int main() { return 0; }
