"""The drawing kit. A module of pictures starts with `from kit import *`; see assets/README.md."""

from .colours import *
from .shapes import *
from .paint import *
from .patterns import *
from .props import *
from .catalogue import animations, datafile, particles, picture, sheet
