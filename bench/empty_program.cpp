// Does nothing, so a run costs only starting and ending a process.
int main() {}
