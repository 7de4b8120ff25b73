# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
!# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
R# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
R# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
C# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
O# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
D# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
R# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
O# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
O# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
@# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
*# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
F# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
C# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
O# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
D# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
q# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
*# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
q# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
F# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
M# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
D# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
P# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
Y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
z# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
8# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
+# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
!# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
q# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
q# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
9# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
q# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
9# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
D# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
P# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
Y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
<# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
+# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
!# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
[# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
9# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
]# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
*# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
O# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
G# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
U# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
L# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
P# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
K# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
Y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
<# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
D# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
G# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
C# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
C# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
O# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
M# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
\# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
z# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
># Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
&# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
+# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
!# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
W# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
;# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
X# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
Y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
B# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
G# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
%# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
+# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
*# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
=# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
B# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
G# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
%# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
*# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
x# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
N# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
M# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
(# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
)# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
G# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
E# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
{# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
6# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
}# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
I# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
5# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
S# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
2# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
_# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
4# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
6# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
6# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
6# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
8# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
B# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
6# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
8# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
B# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
5# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
## Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
y# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
5# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
7# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
-# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
8# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
V# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
M# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
A# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
$# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
k# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
T# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
/# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
'# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
3# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
0# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
|# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
1# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
.# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
5# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
v# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
f# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
:# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
H# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
w# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
b# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
p# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
,# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
d# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
i# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
s# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
n# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
l# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
c# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
a# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
m# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
e# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
 # Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
t# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
r# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
o# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
u# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
g# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
h# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
"# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"

# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
