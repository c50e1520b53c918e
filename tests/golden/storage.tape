# STO and RCL through the register prompt.
$ --display 12.5m3 g3+
25.00

$ --display m
STO _

$ --display m.
STO ._

$ 1000mv4 g4 gv+
          0.00
          1000
       1000.00
       1000.00
       2000.00
