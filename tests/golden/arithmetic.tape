# Four-function work, as a person would type it.
$ 6 3 -
          0.00
             6
             3
          3.00

$ 200 15%+
          0.00
           200
            15
         30.00
        230.00

$ --display 1\n0/
ERROR
[exit 1]

$ --display 1\n0/5
5

$ --display t4 2\n3/
0.666667

$ --display t4 22\n7/
3.1429

$ 12u3
          0.00
            12
--------------
             3
