"""The washbasin, seen from its mirror: the room behind the child, the basin with its taps, the hands and the tools."""
