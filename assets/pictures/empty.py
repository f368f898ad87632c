"""The picture of nothing."""

from kit import *


@picture("empty.png", 64, 64, density=0.25, sheet="sabbia_UntitledSheet.plist", file=True)
def empty():
    return None
