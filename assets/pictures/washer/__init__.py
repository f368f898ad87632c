"""The washing-machine room: the wall and its shelf, the machine, its drum and the detergents."""
