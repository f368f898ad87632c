"""The child, for any picture that needs one. See "Drawing children" in assets/README.md.

Everything is drawn in the child's box, 365 by 690, with x = 0 down its middle and y = 0 at its top.
"""

from .body import BOY, GIRL, Pose, body, hand
from .face import MOODS, face
from .figure import child, head
from .garments import garment
from .hair import hairdo
